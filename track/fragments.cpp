#include "track/fragments.h"

#include <cassert>
#include <cstring>

namespace {

constexpr std::string_view debutCdata = "<![CDATA[";
constexpr std::string_view finCdata = "]]>";
constexpr std::string_view debutCommentaire = "<!--";
constexpr std::string_view finCommentaire = "-->";

bool blanc(char octet) { return octet == ' ' || octet == '\t'; }

bool ouvreSection(std::string_view texte, std::size_t position) {
    const std::string_view reste = texte.substr(position);
    return reste.starts_with(debutCdata) || reste.starts_with(debutCommentaire);
}

// Just past the end of the section that opens at `debut`; the text's length when it is never
// closed, since everything after an unclosed section belongs to it.
std::size_t finSection(std::string_view texte, std::size_t debut) {
    const bool cdata = texte.substr(debut).starts_with(debutCdata);
    const std::string_view fin = cdata ? finCdata : finCommentaire;
    const std::size_t trouve =
        texte.find(fin, debut + (cdata ? debutCdata.size() : debutCommentaire.size()));
    return trouve == std::string_view::npos ? texte.size() : trouve + fin.size();
}

} // namespace

std::size_t chercheHorsSections(std::string_view fragment, std::string_view motif,
                                std::size_t depuis) {
    for (std::size_t p = depuis;;) {
        const std::size_t trouve = fragment.find(motif, p);
        if (trouve == std::string_view::npos) {
            return trouve;
        }
        std::size_t section = fragment.find("<!", p);
        while (section < trouve && !ouvreSection(fragment, section)) {
            section = fragment.find("<!", section + 1);
        }
        if (section >= trouve) {
            return trouve;
        }
        p = finSection(fragment, section);
    }
}

template <class Recherche>
std::size_t TCurseurFragments::memorise(TProchain& memoire, std::size_t depuis,
                                        Recherche recherche) const {
    if (memoire.chercheDepuis > depuis || memoire.trouve < depuis) {
        memoire.chercheDepuis = depuis;
        memoire.trouve = recherche(depuis);
    }
    return memoire.trouve;
}

std::size_t TCurseurFragments::prochainOctet(char octet, std::size_t depuis) const {
    const auto* trouve = static_cast<const char*>(
        std::memchr(texte_.data() + depuis, octet, texte_.size() - depuis));
    return trouve == nullptr ? texte_.size() : static_cast<std::size_t>(trouve - texte_.data());
}

std::size_t TCurseurFragments::finDeLigne(std::size_t depuis) {
    const auto octet = [this](char cherche) {
        return [this, cherche](std::size_t p) { return prochainOctet(cherche, p); };
    };
    return std::min(memorise(lf_, depuis, octet('\n')), memorise(cr_, depuis, octet('\r')));
}

std::size_t TCurseurFragments::debutSection(std::size_t depuis) {
    return memorise(section_, depuis, [this](std::size_t p) {
        for (std::size_t point = p + 1; point < texte_.size(); ++point) {
            point = prochainOctet('!', point);
            if (point < texte_.size() && texte_[point - 1] == '<' &&
                ouvreSection(texte_, point - 1)) {
                return point - 1;
            }
        }
        return texte_.size();
    });
}

// Whether the fragment ends after the ">" at `chevron`: blanks, then on the same line a "<"
// that does not open a CDATA section.
bool TCurseurFragments::coupeApres(std::size_t chevron, std::size_t limite) const {
    std::size_t suite = chevron + 1;
    while (suite < limite && blanc(texte_[suite])) {
        ++suite;
    }
    return suite < limite && texte_[suite] == '<' &&
           !texte_.substr(suite).starts_with(debutCdata);
}

std::string_view TCurseurFragments::suivant() {
    const std::size_t debut = position_;
    const std::size_t taille = texte_.size();
    for (std::size_t p = debut;;) {
        const std::size_t ligne = finDeLigne(p);
        const std::size_t section = debutSection(p);
        const std::size_t limite = std::min(ligne, section);
        for (std::size_t q = p; q < limite; ++q) {
            const auto* chevron =
                static_cast<const char*>(std::memchr(texte_.data() + q, '>', limite - q));
            if (chevron == nullptr) {
                break;
            }
            q = static_cast<std::size_t>(chevron - texte_.data());
            if (coupeApres(q, ligne)) {
                position_ = q + 1;
                return texte_.substr(debut, position_ - debut);
            }
        }
        if (ligne <= section) {
            const bool crlf = ligne + 1 < taille && texte_[ligne] == '\r' && texte_[ligne + 1] == '\n';
            position_ = ligne == taille ? taille : ligne + (crlf ? 2 : 1);
            return texte_.substr(debut, ligne - debut);
        }
        const bool commentaire = !texte_.substr(section).starts_with(debutCdata);
        p = finSection(texte_, section);
        // After a comment the tags are cut apart as after any tag; a CDATA section stays with
        // the tags around it.
        if (p == taille || (commentaire && coupeApres(p - 1, finDeLigne(p)))) {
            position_ = p;
            return texte_.substr(debut, p - debut);
        }
    }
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
