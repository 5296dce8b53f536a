#include "tests/support/fichiers.h"
#include "track/lecture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The waypoints of a file holding `texte`, one "lat lon name" each.
std::vector<std::string> waypoints(const std::string& texte) {
    const TDossierTemporaire dossier;
    TSansSuivi sansSuivi;
    const TDocument document = lisDocument(dossier.ecrit("t.gpx", texte), sansSuivi);
    std::vector<std::string> lus;
    for (const TWaypoint& waypoint : document.trace.waypoints) {
        std::ostringstream ligne;
        ligne << waypoint.lat << " " << waypoint.lon << " " << waypoint.nom;
        lus.push_back(ligne.str());
    }
    return lus;
}

const std::string segment = "<trk><trkseg><trkpt lat=\"45\" lon=\"5\"/><trkpt lat=\"45.1\" "
                            "lon=\"5.1\"/></trkseg></trk>\n";

TEST(Waypoints, AreReadWhereverTheyStandOutsideThePoints) {
    struct TCas {
        const char* nom;
        std::string texte;
        std::vector<std::string> attendus;
    };
    const std::vector<TCas> cas = {
        {"before the track",
         "<gpx>\n<wpt lat=\"45.2\" lon=\"5.8\">\n  <ele>300</ele>\n  <name>Gare SNCF</name>\n"
         "</wpt>\n" +
             segment + "</gpx>",
         {"45.2 5.8 Gare SNCF"}},
        {"after the tracks",
         "<gpx>" + segment +
             "<wpt lat=\"45.2\" lon=\"5.8\"><name>Col</name>"
             "</wpt></gpx>",
         {"45.2 5.8 Col"}},
        {"between two tracks",
         segment + "<wpt lat=\"1\" lon=\"2\"><name>Entre</name></wpt>" + segment,
         {"1 2 Entre"}},
        {"prefixed, with a prefixed name",
         "<gpx:gpx><gpx:wpt lat=\"1\" lon=\"2\"><gpx:name>Pont</gpx:name></gpx:wpt>"
         "<gpx:trk><gpx:trkseg><gpx:trkpt lat=\"1\" lon=\"2\"/></gpx:trkseg></gpx:trk>"
         "</gpx:gpx>",
         {"1 2 Pont"}},
        {"a prefix beside points without one",
         "<a:wpt lat=\"1\" lon=\"2\"><name>A</name></a:wpt>" + segment,
         {"1 2 A"}},
        {"two of one name, in file order",
         "<wpt lat=\"1\" lon=\"2\"><name>Source</name></wpt>\n"
         "<wpt lat=\"3\" lon=\"4\"><name>Source</name></wpt>\n" +
             segment,
         {"1 2 Source", "3 4 Source"}},
        {"without a usable position",
         "<wpt lon=\"2\"><name>Sans latitude</name></wpt>"
         "<wpt lat=\"x\" lon=\"2\"><name>Pas un nombre</name></wpt>"
         "<wpt lat=\"91\" lon=\"2\"><name>Hors limites</name></wpt>"
         "<wpt lat=\"\" lon=\"\"/>"
         "<wpt lat=\"1\" lon=\"2\"><name>Lu</name></wpt>" +
             segment,
         {"1 2 Lu"}},
        {"in a comment or a CDATA section",
         "<!-- <wpt lat=\"1\" lon=\"2\"><name>Commentaire</name></wpt> -->"
         "<desc><![CDATA[<wpt lat=\"3\" lon=\"4\"/>]]></desc>" +
             segment,
         {}},
        {"inside a point, an extension of its own",
         "<trkpt lat=\"1\" lon=\"2\"><extensions><wpt lat=\"3\" lon=\"4\"/></extensions></trkpt>",
         {}},
        {"elements whose names only end or begin so",
         "<wpts><gwpt lat=\"1\" lon=\"2\"/><wptx lat=\"1\" lon=\"2\"/></wpts>" + segment,
         {}},
        {"a lone tag, single quotes, blanks around '='",
         "<wpt lat = '1.5' lon='-2'/>\n" + segment,
         {"1.5 -2 "}},
        {"without a name", "<wpt lat=\"1\" lon=\"2\"><ele>3</ele></wpt>" + segment, {"1 2 "}},
        {"the first name child decoded, not a grandchild's",
         "<wpt lat=\"1\" lon=\"2\"><extensions><name>Extension</name></extensions>"
         "<name>Caf&#233; &amp; <![CDATA[<Co>]]><!-- x --></name><name>Second</name></wpt>" +
             segment,
         {"1 2 Café & <Co>"}},
        {"an end tag of its name inside a CDATA section of its name",
         "<wpt lat=\"1\" lon=\"2\"><name><![CDATA[a</wpt>b]]></name></wpt>"
         "<wpt lat=\"3\" lon=\"4\"/>" +
             segment,
         {"1 2 a</wpt>b", "3 4 "}},
        // Its stretch is given up; the waypoints of the stretches after the track still count.
        {"never closed",
         "<wpt lat=\"1\" lon=\"2\"><name>Ouvert</name>" + segment +
             "<wpt lat=\"3\" lon=\"4\"><name>Fin</name></wpt>",
         {"3 4 Fin"}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(waypoints(c.texte), c.attendus);
    }
}

// The waypoints take nothing from the points: a file's points and their labels are the same
// with them or without them.
TEST(Waypoints, LeaveThePointsAsTheyWere) {
    const TDossierTemporaire dossier;
    TSansSuivi sansSuivi;
    const std::string avec = "<wpt lat=\"1\" lon=\"2\"><name>Gare</name></wpt>\n" + segment;
    const TDocument document = lisDocument(dossier.ecrit("t.gpx", avec), sansSuivi);
    ASSERT_EQ(document.points.points.size(), 2U);
    EXPECT_EQ(document.points.points[0].nom(), "1");
    EXPECT_EQ(document.points.balise, "trkpt");
    EXPECT_EQ(document.trace.entete.texte(),
              "<wpt lat=\"1\" lon=\"2\"><name>Gare</name></wpt>\n<trk><trkseg>");
}

} // namespace
