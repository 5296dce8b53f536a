// Which parts of a file are turn instructions, wherever they stand, and which are not.
#include "indications/reconnaissance.h"
#include "tests/support/fichiers.h"
#include "track/lecture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* piste = "<trk><trkseg><trkpt lat=\"45\" lon=\"5\"/><trkpt lat=\"45.001\" "
                              "lon=\"5\"/></trkseg><trkseg><trkpt lat=\"45.002\" lon=\"5\"/>"
                              "</trkseg></trk>";

struct CasReconnaissance {
    const char* nom;
    std::string avant; // the text before the track, in <gpx>
    std::string apres; // after it
    // Each list found: its form and how many instructions it holds.
    std::vector<std::pair<TForme, std::size_t>> listes;
};

TEST(Reconnaissance, TheFormsWhereverTheyStandAndNothingElse) {
    const std::string locus = "<wpt lat=\"45\" lon=\"5\"><name>left</name><extensions><locus:"
                              "rtePointAction>4</locus:rtePointAction></extensions></wpt>";
    const std::string route = "<rte><rtept lat=\"45\" lon=\"5\"><desc>start</desc></rtept><rtept "
                              "lat=\"45.001\" lon=\"5\"><desc>left</desc><extensions><turn>TL</"
                              "turn><offset>1</offset></extensions></rtept><rtept lat=\"45.002\" "
                              "lon=\"5\"><desc>note</desc></rtept></rte>";
    const std::string bloc = "<!-- $turn-instruction-start$\n $turn$ TL; 1; 5; 45.001; 10; 6(-90)6$"
                             "\n $turn$ TR; 2; 5; 45.002; 0; x$\n$turn-instruction-end$ -->";
    const std::vector<CasReconnaissance> cas = {
        {"a Locus waypoint", locus, "", {{TForme::locus, 1}}},
        {"a Locus waypoint after the track", "", locus, {{TForme::locus, 1}}},
        {"a waypoint's type or symbol",
         "<wpt lat=\"45\" lon=\"5\"><type>Left</type></wpt><gpx:wpt lat=\"45\" lon=\"5\"><gpx:sym>"
         "Sharp Right</gpx:sym></gpx:wpt>",
         "",
         {{TForme::symboles, 2}}},
        {"names and types that are no turn",
         "<wpt lat=\"45\" lon=\"5\"><name>Turn left at the church</name></wpt><wpt lat=\"45\" "
         "lon=\"5\"><name>left</name><type>via</type></wpt><wpt lat=\"45\" lon=\"5\"><type>start"
         "</type></wpt>",
         "",
         {}},
        {"commented out", "<!-- " + locus + " -->", "<![CDATA[" + locus + "]]>", {}},
        // Its start and its turn; a point with neither is none.
        {"an OsmAnd route", route, "", {{TForme::route, 2}}},
        {"a route without turns nor offsets",
         "<rte><rtept lat=\"45\" lon=\"5\"><desc>start</desc></rtept></rte>",
         "",
         {}},
        // The second entry's junction is of no known form: it is written as it is.
        {"a comment block", "", bloc, {{TForme::commentaire, 2}}},
        {"a comment without the block", "<!-- $turn$ TL; 1; 5; 45; 10; x$ -->", "", {}},
        // What stands within another list's instruction is that instruction's text.
        {"a comment block within a route's point",
         "<rte><rtept lat=\"45.001\" lon=\"5\">" + bloc +
             "<extensions><turn>TL</turn></extensions></rtept></rte>",
         "",
         {{TForme::route, 1}}},
        {"each list in file order",
         route,
         locus + locus + bloc,
         {{TForme::route, 2}, {TForme::locus, 2}, {TForme::commentaire, 2}}},
    };
    for (const CasReconnaissance& c : cas) {
        SCOPED_TRACE(c.nom);
        const TDossierTemporaire dossier;
        const std::string fichier =
            dossier.ecrit("t.gpx", "<gpx xmlns:locus=\"l\" xmlns:gpx=\"g\">" + c.avant + piste +
                                       c.apres + "</gpx>");
        TSansSuivi recepteur;
        ASSERT_EQ(lireTrace(fichier, recepteur), 3);
        std::vector<std::pair<TForme, std::size_t>> trouvees;
        for (const TListeIndications& liste : indicationsDe(*listePoints, *trace)) {
            trouvees.emplace_back(liste.forme, liste.indications.size());
        }
        EXPECT_EQ(trouvees, c.listes);
    }
}

// Between two segments, the text is searched too; within a segment, between two points, it is
// the points' own.
TEST(Reconnaissance, BetweenSegmentsButNotBetweenPoints) {
    const std::string waypoint = "<wpt lat=\"45\" lon=\"5\"><type>Left</type></wpt>";
    const TDossierTemporaire dossier;
    const std::string fichier = dossier.ecrit(
        "t.gpx", "<gpx><trk><trkseg><trkpt lat=\"45\" lon=\"5\"/>" + waypoint +
                     "<trkpt lat=\"45.001\" lon=\"5\"/></trkseg>" + waypoint +
                     "<trkseg><trkpt lat=\"45.002\" lon=\"5\"/></trkseg></trk></gpx>");
    TSansSuivi recepteur;
    ASSERT_EQ(lireTrace(fichier, recepteur), 3);
    const std::vector<TListeIndications> listes = indicationsDe(*listePoints, *trace);
    ASSERT_EQ(listes.size(), 1U);
    ASSERT_EQ(listes[0].indications.size(), 1U);
    EXPECT_GT(listes[0].indications[0].element.debut, listePoints->points[1].fin());
}

} // namespace
