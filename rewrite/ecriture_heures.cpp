#include "rewrite/ecriture_heures.h"

#include "rewrite/messages.h"
#include "rewrite/sortie.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

std::string_view THeuresPreparees::ecrite(std::size_t rang) {
    if (!ecritHeureXml(valeur_, heures_[rang].instant, heures_[rang].forme)) {
        throw std::logic_error("a recomputed time outside the years checked beforehand");
    }
    return valeur_;
}

TEcritureHeures::TEcritureHeures(THeures choix, const TListePoints& liste, bool avecPasAjoute)
    : liste_(liste), choix_(choix) {
    if (choix_ != THeures::recalculer) {
        return;
    }
    TBilanHeures bilan = bilanHeures(liste_.points, avecPasAjoute);
    if (bilan.pointSansHeure) {
        note_ = noteHeuresIllisibles(*bilan.pointSansHeure + 1);
    } else if (bilan.horsLimites) {
        note_ = noteHeuresHorsLimites();
    } else {
        suite_.nouvelles.emplace(bilan.premiere, bilan.pasAjoute);
        suite_.derniereEcrite = premierInstantEcrivable;
        valeurs_ = std::move(bilan.valeurs);
    }
}

void TEcritureHeures::lis(std::size_t index, THeuresPreparees& preparees) const {
    if (valeurs_.empty()) {
        return;
    }
    // Every point's time was read once already: this second reading cannot fail.
    preparees.ajoute(*litHeureXml(valeurPlacee(liste_.points[index], valeurs_[index])));
}

void TEcritureHeures::enchaine(std::size_t index, THeuresPreparees& preparees, std::size_t rang) {
    if (!suite_.nouvelles) {
        return;
    }
    THeureXml& heure = preparees[rang];
    // A value of fewer fraction digits than the one before is rounded up, never down, so
    // that the written times never go back.
    TTemps& derniere = suite_.derniereEcrite;
    derniere = arrondiAuDessus(std::max(suite_.nouvelles->suivante(index, heure.instant), derniere),
                               heure.forme.chiffres);
    heure.instant = derniere;
}

void TEcritureHeures::ecrit(TLignes& sortie, std::size_t index, THeuresPreparees& preparees,
                            std::size_t rang) const {
    const TPoint& point = liste_.points[index];
    const TLignesTime lignesTime =
        choix_ == THeures::supprimer ? TLignesTime::sansTime : TLignesTime::toutes;
    if (valeurs_.empty()) {
        ecritPoint(sortie, point, liste_.balise, lignesTime);
        return;
    }
    ecritPoint(sortie, point, liste_.balise, lignesTime,
               {valeurPlacee(point, valeurs_[index]), preparees.ecrite(rang)});
}
