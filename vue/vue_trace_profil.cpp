// The view's side of the strip under the map: the profile follows the action and the chosen
// start, its click picks like the map's, and each shows where the mouse is on the other.
#include "geometrie/texte_nombre.h"
#include "vue/vue_trace.h"

void TVueTrace::relieProfil() {
    profil_->hide();
    connect(profil_, &TVueProfil::pointChoisi, this, [this](int index) {
        choixAvantClic_.reset();
        choisit(index);
        emit pointChoisi(index);
    });
    connect(profil_, &TVueProfil::pointSurvole, this, &TVueTrace::survoleProfil);
}

void TVueTrace::survoleProfil(int index) {
    survolProfil_.reset();
    info_.clear();
    if (index >= 0 && pret() && geometrie_->positionne(static_cast<std::size_t>(index))) {
        survolProfil_ = static_cast<std::size_t>(index);
        info_ = texteInfoPoint(points_->points[*survolProfil_], *survolProfil_, *geometrie_);
    }
    update(zoneCarte());
}

void TVueTrace::suitOrdre() {
    profil_->fixeOrdre(
        {.inverse = mode_ == TMode::inversion,
         .depart = choisi_ >= 0 ? std::optional<std::size_t>(choisi_) : std::nullopt});
}

QRect TVueTrace::zoneCarte() const {
    // The strip's height is the one placeProfil() gave it, its figures laid out once.
    return profil_->isHidden() ? rect() : QRect(0, 0, width(), height() - profil_->height());
}

void TVueTrace::placeProfil() {
    const int hauteur = profil_->hauteur(width());
    profil_->setGeometry(0, height() - hauteur, width(), hauteur);
    cadrage_.redimensionne(zoneCarte().size());
}

// Where the chosen start lies along the track as read: "Nouveau départ — km 12,4".
QString TVueTrace::etiquetteNouveauDepart() const {
    const double metres = geometrie_->distanceDepuisDebut(static_cast<std::size_t>(choisi_));
    return QStringLiteral("Nouveau départ — km ") +
           QString::fromStdString(texteNombre(metres / 1000, 1));
}
