#include "cli/resume.h"
#include "langue/traduction.h"

#include "cli/console.h"
#include "geometrie/chiffres.h"
#include "geometrie/montees.h"

#include <cstdio>
#include <string>

void ecritResume(const TListePoints& liste, const TTrace& autour, TOrdreSortie ordre) {
    const TGeometrie geometrie(liste.points);
    const std::vector<TPlagePoints> segments = segmentsDuFichier(autour, liste.points.size());
    const TSerieProfil serie = serieProfil(liste.points, geometrie, parcours(segments, ordre));
    const TChiffres resume = chiffres(serie);
    for (const std::string& ligne : lignesChiffres(resume)) {
        ecrit(stdout, ligne);
    }
    if (!resume.altitudes) {
        ecrit(stdout, traduit("Pas d'altitude dans cette trace"));
        return;
    }
    if (const std::optional<std::string> autreSens = ligneAutreSens(resume)) {
        ecrit(stdout, *autreSens);
    }
    for (const TMontee& montee : montees(serie)) {
        ecrit(stdout, formate(traduit("Montée %s"), {texteMontee(montee)}));
    }
}
