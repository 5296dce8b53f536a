// The order in which each action writes the points, and the name it writes them under, read
// back from its output.
#include "rewrite/actions.h"
#include "tests/support/fichiers.h"
#include "track/lecture.h"
#include "track/membres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tracks of segments of points, each point named by its latitude ("3").
using TTraces = std::vector<std::vector<std::vector<std::string>>>;

std::string texteTraces(const TTraces& traces) {
    std::string texte = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx>\n";
    for (const auto& segments : traces) {
        texte += "<trk>\n";
        for (const auto& points : segments) {
            texte += "<trkseg>\n";
            for (const std::string& point : points) {
                texte += "<trkpt lat=\"" + point + "\" lon=\"5.0\"><ele>1</ele></trkpt>\n";
            }
            texte += "</trkseg>\n";
        }
        texte += "</trk>\n";
    }
    return texte + "</gpx>\n";
}

// The points of a file as its tracks and segments hold them: "1 2 | 3 / 4", the segments of a
// track apart by "|", the tracks by "/".
std::string parcoursEcrit(const std::string& chemin) {
    TSansSuivi recepteur;
    const TDocument document = lisDocument(chemin, recepteur);
    const TPoints& points = document.points.points;
    const TMembres segments(document.trace.segments, points.size());
    const TMembres traces(document.trace.traces, document.trace.segments.size());
    std::string parcours;
    for (std::size_t t = 0; t < document.trace.traces.size(); ++t) {
        parcours += t > 0 ? " / " : "";
        for (std::size_t s = traces.premier(t); s < traces.fin(t); ++s) {
            parcours += s > traces.premier(t) ? " | " : "";
            for (std::size_t i = segments.premier(s); i < segments.fin(s); ++i) {
                parcours += (i > segments.premier(s) ? " " : "") + std::string(points[i].lat());
            }
        }
    }
    return parcours;
}

enum class TAction { inversion, changeOrigine, changeOrigineInverse };

struct CasOrdre {
    std::string nom;
    TTraces traces;
    TAction action;
    int depart; // the new start's index, for a change of start
    std::string parcours;
    std::string sortie; // the output's name
};

TEST(Ordres, EachActionWritesItsRideUnderItsName) {
    const TAction inversion = TAction::inversion;
    const TAction origine = TAction::changeOrigine;
    const TAction inverse = TAction::changeOrigineInverse;
    const TTraces un = {{{"1"}}};
    const TTraces deux = {{{"1", "2"}}};
    const TTraces cinq = {{{"1", "2", "3", "4", "5"}}};
    const TTraces segments = {{{"1", "2"}, {"3", "4"}}};
    const TTraces traces = {{{"1", "2", "3"}}, {{"4", "5", "6"}}};
    const TTraces tout = {{{"1", "2"}, {"3"}}, {{"4", "5"}, {"6"}}};
    const std::vector<CasOrdre> cas = {
        {"one point", un, inversion, 0, "1", "tour_INV.gpx"},
        {"one point", un, origine, 0, "1 1", "tour_DEP_1.gpx"},
        {"one point", un, inverse, 0, "1 1", "tour_DEP_1_INV.gpx"},
        {"two points", deux, inversion, 0, "2 1", "tour_INV.gpx"},
        {"two points from the first", deux, origine, 0, "1 2 1", "tour_DEP_1.gpx"},
        {"two points from the last", deux, origine, 1, "2 1 2", "tour_DEP_2.gpx"},
        {"two points from the first", deux, inverse, 0, "1 2 1", "tour_DEP_1_INV.gpx"},
        {"two points from the last", deux, inverse, 1, "2 1 2", "tour_DEP_2_INV.gpx"},
        {"five points", cinq, inversion, 0, "5 4 3 2 1", "tour_INV.gpx"},
        {"five points from the middle", cinq, origine, 2, "3 4 5 1 2 3", "tour_DEP_3.gpx"},
        {"five points from the middle", cinq, inverse, 2, "3 2 1 5 4 3", "tour_DEP_3_INV.gpx"},
        {"five points from the first", cinq, inverse, 0, "1 5 4 3 2 1", "tour_DEP_1_INV.gpx"},
        {"five points from the last", cinq, inverse, 4, "5 4 3 2 1 5", "tour_DEP_5_INV.gpx"},
        {"two segments", segments, inversion, 0, "4 3 | 2 1", "tour_INV.gpx"},
        {"two segments joined", segments, origine, 1, "2 3 4 1 2", "tour_DEP_2.gpx"},
        {"two segments joined", segments, inverse, 1, "2 1 4 3 2", "tour_DEP_2_INV.gpx"},
        {"two tracks", traces, inversion, 0, "6 5 4 / 3 2 1", "tour_INV.gpx"},
        {"the first of two tracks", traces, inverse, 1, "2 1 3 2 / 4 5 6", "tour_DEP_2_INV.gpx"},
        {"the second of two tracks", traces, inverse, 4, "1 2 3 / 5 4 6 5", "tour_DEP_5_INV.gpx"},
        {"tracks of segments", tout, inversion, 0, "6 | 5 4 / 3 | 2 1", "tour_INV.gpx"},
        {"tracks of segments", tout, origine, 3, "1 2 | 3 / 4 5 6 4", "tour_DEP_4.gpx"},
        {"tracks of segments", tout, inverse, 4, "1 2 | 3 / 5 4 6 5", "tour_DEP_5_INV.gpx"},
    };
    for (const CasOrdre& cas1 : cas) {
        SCOPED_TRACE(cas1.nom + " → " + cas1.sortie);
        const TDossierTemporaire dossier;
        const std::string entree = dossier.ecrit("tour.gpx", texteTraces(cas1.traces));
        TSansSuivi recepteur;
        (void)lireTrace(entree, recepteur);
        const std::string libelle = std::to_string(cas1.depart + 1);
        const TMessage message = cas1.action == inversion
                                     ? inverseOrdre(entree, THeures::garder, listePoints, trace)
                                     : changeOrigine({.nomFichier = entree,
                                                      .libelle = libelle,
                                                      .indexChoisi = cas1.depart,
                                                      .inverse = cas1.action == inverse},
                                                     listePoints, trace);
        const std::string sortie = (dossier.chemin() / cas1.sortie).string();
        ASSERT_EQ(message, messageSucces(sortie));
        EXPECT_EQ(parcoursEcrit(sortie), cas1.parcours);
        EXPECT_EQ(listeDossier(dossier.chemin()), "tour.gpx " + cas1.sortie);
    }
}

} // namespace
