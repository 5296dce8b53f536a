#include "rewrite/ecriture_heures.h"

#include "rewrite/messages.h"
#include "rewrite/sortie.h"
#include "track/valeurs_point.h"

#include <stdexcept>
#include <utility>

namespace {

// Why the times cannot be recomputed, as the check of every time tells; empty when they can,
// and for a track without any time (a route, a planned track): nothing was to be recomputed.
std::string noteDuBilan(const TBilanHeures& bilan, const TPoints& points, TPlagePoints plage) {
    if (bilan.pointSansHeure) {
        return aucuneHeure(points, plage) ? std::string()
                                          : noteHeuresIllisibles(*bilan.pointSansHeure + 1);
    }
    return bilan.horsLimites ? noteHeuresHorsLimites() : std::string();
}

bool recalculables(const TBilanHeures& bilan) {
    return !bilan.pointSansHeure && !bilan.horsLimites;
}

} // namespace

std::string_view THeuresPreparees::ecrite(std::size_t rang) {
    const THeureXml& heure = heures_[rang].heure;
    if (!ecritHeureXml(valeur_, heure.instant, heure.forme)) {
        throw std::logic_error("a recomputed time outside the years checked beforehand");
    }
    return valeur_;
}

TEcritureHeures::TEcritureHeures(THeures choix, const TListePoints& liste, bool avecPasAjoute,
                                 TPlagePoints plage)
    : liste_(liste), choix_(choix), plage_(plage) {
    if (choix_ != THeures::recalculer) {
        return;
    }
    if (!avecPasAjoute && !liste_.points.empty()) {
        // The first time starts the new ones: read here, the others as they are written.
        const std::optional<std::string_view> valeur = valeurHeure(liste_.points[0]);
        const std::optional<THeureXml> premiere = valeur ? litHeureXml(*valeur) : std::nullopt;
        if (premiere && premiere->instant >= premierInstantEcrivable) {
            commence(premiere->instant, {});
            lecture_ = TLecture::cherchees;
            return;
        }
    }
    TBilanHeures bilan = bilanHeures(liste_.points, avecPasAjoute, plage);
    if (recalculables(bilan)) {
        commence(bilan.premiere, bilan.pasAjoute);
        valeurs_ = std::move(bilan.valeurs);
        lecture_ = TLecture::placees;
    } else {
        note_ = noteDuBilan(bilan, liste_.points, plage);
    }
}

void TEcritureHeures::commence(TTemps premiere, TTemps pasAjoute) {
    suite_.nouvelles.emplace(premiere, pasAjoute);
    suite_.premiere = premiere;
}

void TEcritureHeures::renonce() {
    lecture_ = TLecture::aucune;
    suite_.nouvelles.reset();
    // The check of every time says which comes first: a point without one, or the years.
    const TBilanHeures bilan = bilanHeures(liste_.points, false, plage_);
    if (recalculables(bilan)) {
        throw std::logic_error("recomputable times given up");
    }
    note_ = noteDuBilan(bilan, liste_.points, plage_);
}

bool TEcritureHeures::lis(std::size_t index, THeuresPreparees& preparees) const {
    if (lecture_ == TLecture::aucune) {
        return true;
    }
    const TPoint point = liste_.points[index];
    const std::optional<std::string_view> valeur =
        lecture_ == TLecture::placees ? valeurPlacee(point, valeurs_[index]) : valeurHeure(point);
    const std::optional<THeureXml> heure = valeur ? litHeureXml(*valeur) : std::nullopt;
    if (!heure) {
        return false; // never for times checked beforehand
    }
    preparees.ajoute(*valeur, *heure);
    return true;
}

bool TEcritureHeures::enchaine(std::size_t index, THeuresPreparees& preparees, std::size_t rang) {
    if (!suite_.nouvelles) {
        return true;
    }
    THeureXml& heure = preparees[rang];
    const TTemps suivante = suite_.nouvelles->suivante(index, heure.instant);
    // The same bounds as the check beforehand: the time reached, and the steps' whole duration.
    if (lecture_ == TLecture::cherchees &&
        (suivante > dernierInstantEcrivable ||
         ecart(suivante, suite_.premiere) > dernierInstantEcrivable)) {
        return false;
    }
    // Exact, never rounded to the point's own form: a value rounded up would start late or
    // make a step of nothing of one that lasts, rounded down it would go back. A value takes
    // the fraction digits that it needs.
    heure.forme = formeExacte(heure.forme, suivante);
    heure.instant = suivante;
    return true;
}

void TEcritureHeures::ecrit(TLignes& sortie, std::size_t index, THeuresPreparees& preparees,
                            std::size_t rang) const {
    const TPoint& point = liste_.points[index];
    const TLignesTime lignesTime =
        choix_ == THeures::supprimer ? TLignesTime::sansTime : TLignesTime::toutes;
    if (lecture_ == TLecture::aucune) {
        ecritPoint(sortie, point, liste_.balise, lignesTime);
        return;
    }
    ecritPoint(sortie, point, liste_.balise, lignesTime,
               {preparees.valeur(rang), preparees.ecrite(rang)});
}
