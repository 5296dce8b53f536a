// The view's side of the strip under the map: the profile follows the ride the action writes
// from the chosen start, its click picks like the map's, each shows where the mouse is on the
// other, and a climb hovered under it shows on the map.
#include "geometrie/boucle.h"

#include "geometrie/kilometres.h"
#include "langue_qt/texte_traduit.h"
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
    connect(profil_, &TVueProfil::monteeSurvolee, this, [this](int rang) {
        monteeSurvolee_ = rang >= 0 ? std::optional(static_cast<std::size_t>(rang)) : std::nullopt;
        update(zoneCarte());
    });
}

void TVueTrace::survoleProfil(int index) {
    survolProfil_.reset();
    info_.clear();
    if (index >= 0 && pret() && geometrie_->positionne(static_cast<std::size_t>(index))) {
        survolProfil_ = static_cast<std::size_t>(index);
        info_ = infoPoint(*survolProfil_);
    }
    update(zoneCarte());
}

QString TVueTrace::infoPoint(std::size_t index) const {
    return texteInfoPoint(points_->points[index], index, profil_->distanceDuPoint(index));
}

void TVueTrace::oublieSurvol() {
    survolProfil_.reset();
    info_.clear();
    profil_->montreCurseur(std::nullopt);
}

const TVueTrace::TTraceDuFichier* TVueTrace::traceTournee() const {
    if (!tourne() || points_ == nullptr || traces_.empty()) {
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
    parcours_ = parcours(
        segments_, {.action = action_,
                    .depart = choisi_ >= 0 ? std::optional<std::size_t>(choisi_) : std::nullopt,
                    .trace = plageEcrite()});
    descendants_.assign(segments_.size(), false);
    for (const TMorceau& morceau : parcours_) {
        const auto s = static_cast<std::size_t>(
            std::upper_bound(segments_.begin(), segments_.end(), morceau.points.premier,
                             [](std::size_t i, TPlagePoints p) { return i < p.debut; }) -
            segments_.begin());
        if (s > 0) {
            descendants_[s - 1] = morceau.points.descendant;
        }
    }
    flechesAJour_ = false;
    // The marks of a point hovered on the ride before go with it.
    oublieSurvol();
    profil_->fixeParcours(parcours_);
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

// Where the chosen start lies along the ride written, its first point, and along its track as
// read when that says more, on a line of its own to keep the label narrow:
// "Nouveau départ — km 0,0\n(km 12,4 de la trace lue)".
QString TVueTrace::etiquetteNouveauDepart() const {
    const auto index = static_cast<std::size_t>(choisi_);
    const auto extremites = geometrie_->extremitesPositionnees(plageEcrite());
    const double lue = geometrie_->distanceDepuisDebut(index) -
                       (extremites ? geometrie_->distanceDepuisDebut(extremites->first) : 0.0);
    const std::optional<double> ecrite = profil_->distanceDuPoint(index);
    const auto km = [](double metres) { return QString::fromStdString(texteKm(metres)); };
    const QString surLaRide = ecrite ? km(*ecrite) : QString();
    const QString surLaLue = km(lue);
    return texteTraduit("Nouveau départ") +
           (ecrite ? QStringLiteral(" — ") + surLaRide : QString()) +
           (surLaLue != surLaRide ? texteTraduit("\n(%1 de la trace lue)").arg(surLaLue)
                                  : QString());
}
