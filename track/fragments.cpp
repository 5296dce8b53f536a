#include "track/fragments.h"

#include <cassert>
#include <cstring>

std::size_t finFragment(std::string_view ligne) {
    const char* const debut = ligne.data();
    const char* const fin = debut + ligne.size();
    for (const char* p = debut; p < fin;) {
        const auto* chevron = static_cast<const char*>(std::memchr(p, '>', fin - p));
        if (chevron == nullptr || chevron + 1 >= fin) {
            break;
        }
        if (chevron[1] == '<') {
            return static_cast<std::size_t>(chevron + 1 - debut);
        }
        p = chevron + 1;
    }
    return ligne.size();
}

void TCurseurFragments::commenceLigne() {
    const std::size_t sautLigne = texte_.find('\n', position_);
    if (sautLigne == std::string_view::npos) {
        finLigne_ = texte_.size();
        debutLigneSuivante_ = texte_.size();
    } else {
        const bool precedeDeCR = sautLigne > position_ && texte_[sautLigne - 1] == '\r';
        finLigne_ = precedeDeCR ? sautLigne - 1 : sautLigne;
        debutLigneSuivante_ = sautLigne + 1;
    }
    dansLigne_ = true;
}

std::string_view TCurseurFragments::suivant() {
    if (!dansLigne_) {
        commenceLigne();
    }
    const std::string_view reste = texte_.substr(position_, finLigne_ - position_);
    const std::string_view fragment = reste.substr(0, finFragment(reste));
    position_ += fragment.size();
    if (position_ == finLigne_) {
        dansLigne_ = false;
        position_ = debutLigneSuivante_;
    }
    return fragment;
}

TListeFragments::Iterateur::Iterateur(std::string_view texte)
    : curseur_(texte), fin_(texte.data() + texte.size()), fini_(texte.data() == nullptr) {
    if (!fini_) {
        courant_ = curseur_.suivant();
    }
}

TListeFragments::Iterateur& TListeFragments::Iterateur::operator++() {
    if (courant_.data() + courant_.size() == fin_) {
        fini_ = true;
    } else {
        courant_ = curseur_.suivant();
    }
    return *this;
}

void TListeFragments::ajoute(std::string_view fragment) {
    assert(fragment.data() != nullptr);
    if (empty()) {
        texte_ = fragment;
    } else {
        const char* const debut = texte_.data();
        assert(fragment.data() >= debut + texte_.size() &&
               fragment.data() <= debut + texte_.size() + 2);
        texte_ = {debut, static_cast<std::size_t>(fragment.data() + fragment.size() - debut)};
    }
}

std::size_t TListeFragments::size() const {
    std::size_t nombre = 0;
    for (auto fragment = begin(); fragment != end(); ++fragment) {
        ++nombre;
    }
    return nombre;
}
