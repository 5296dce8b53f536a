// The view's side of the strip under the map: the profile follows the action and the chosen
// start, its click picks like the map's, and each shows where the mouse is on the other.
#include "geometrie/boucle.h"
#include "geometrie/kilometres.h"
#include "track/traces_points.h"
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

const TVueTrace::TTraceDuFichier* TVueTrace::traceTournee() const {
    if (!nouveauDepart() || points_ == nullptr || traces_.empty()) {
        return nullptr;
    }
    if (choisi_ < 0 || static_cast<std::size_t>(choisi_) >= points_->points.size()) {
        return &traces_.front();
    }
    return &traceDuPoint(traces_, static_cast<std::size_t>(choisi_));
}

TPlagePoints TVueTrace::plageEcrite() const {
    const TTraceDuFichier* tournee = traceTournee();
    return tournee != nullptr ? tournee->points : tousLesPoints;
}

void TVueTrace::suitOrdre() {
    const std::optional<double> ecart =
        points_ != nullptr ? ecartBoucle(points_->points, plageEcrite()) : std::nullopt;
    boucle_ = ecart ? texteBoucle(*ecart) : TTexteBoucle{};
    profil_->fixeOrdre({.nouveauDepart = nouveauDepart(),
                        .inverse = aRebours(),
                        .depart = choisi_ >= 0 ? std::optional<std::size_t>(choisi_) : std::nullopt,
                        .trace = plageEcrite()});
    // Another track's figures may take another number of lines.
    if (!profil_->isHidden() && hauteurProfil() != profil_->height()) {
        placeProfil();
    }
}

QRect TVueTrace::zoneCarte() const {
    // The strip's height is the one placeProfil() gave it, its figures laid out once.
    return profil_->isHidden() ? rect() : QRect(0, 0, width(), height() - profil_->height());
}

// The strip takes what the least usable map leaves, within its own least and full heights.
int TVueTrace::hauteurProfil() const {
    return profil_->hauteur(width(), height() - carteUtilisable.height());
}

void TVueTrace::placeProfil() {
    const int hauteur = hauteurProfil();
    profil_->setGeometry(0, height() - hauteur, width(), hauteur);
    cadrage_.redimensionne(zoneCarte().size());
}

// Where the chosen start lies along its track as read: "Nouveau départ — km 12,4".
QString TVueTrace::etiquetteNouveauDepart() const {
    const auto extremites = geometrie_->extremitesPositionnees(plageEcrite());
    const double metres = geometrie_->distanceDepuisDebut(static_cast<std::size_t>(choisi_)) -
                          (extremites ? geometrie_->distanceDepuisDebut(extremites->first) : 0.0);
    return QStringLiteral("Nouveau départ — ") + QString::fromStdString(texteKm(metres));
}
