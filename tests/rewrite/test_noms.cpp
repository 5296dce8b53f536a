// The name of each track written, made to say what the action did: the rest of the output is
// the one written without it, byte for byte.
#include "rewrite/actions.h"
#include "rewrite/nom_sortie.h"
#include "tests/support/fichiers.h"
#include "track/lecture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int inversion = -1;

// A file of one track, `debutTrace` standing between its opening tag and its segment.
std::string uneTrace(const std::string& debutTrace) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx>\n<metadata><name>Meta</name>"
           "</metadata>\n<trk>" +
           debutTrace +
           "\n  <trkseg>\n"
           "    <trkpt lat=\"45.1\" lon=\"5.7\"><name>Gare &amp; Quai <![CDATA[<2>]]></name>"
           "</trkpt>\n"
           "    <trkpt lat=\"45.2\" lon=\"5.8\"></trkpt>\n"
           "    <trkpt lat=\"45.3\" lon=\"5.9\"><name>  Col </name></trkpt>\n"
           "  </trkseg>\n</trk>\n</gpx>\n";
}

// The output of the action on `texte`: the reversal, or a new start from the point `depart`,
// the other way when `inverse`; the track's name as it was, or saying what was done.
std::string sortie(const TDossierTemporaire& dossier, const std::string& texte, int depart,
                   bool inverse, TNomTrace nomTrace) {
    const std::string entree = dossier.ecrit("tour.gpx", texte);
    TSansSuivi recepteur;
    (void)lireTrace(entree, recepteur);
    if (depart == inversion) {
        EXPECT_EQ(inverseOrdre(entree, THeures::garder, listePoints, trace, nomTrace).genre,
                  TGenreMessage::information);
        return litFichier(nomSortie(entree, "_INV"));
    }
    const TEntreesChgOrg entrees{.nomFichier = entree,
                                 .libelle = "x",
                                 .indexChoisi = depart,
                                 .inverse = inverse,
                                 .nomTrace = nomTrace};
    EXPECT_EQ(changeOrigine(entrees, listePoints, trace).genre, TGenreMessage::information);
    return litFichier(nomSortieChgOrg(entrees));
}

struct CasNom {
    std::string nom;
    std::string texte;
    int depart; // inversion, or the new start
    bool inverse;
    // Bytes of the output as the name stays, found there once, and what they become (a pair
    // for each track named).
    std::vector<std::pair<std::string, std::string>> changes;
};

TEST(NomTrace, TheNameOfEachTrackWrittenSaysWhatWasDone) {
    const std::string nbsp = "\u00A0";
    const std::string lac = "\r\n<name>Tour du lac</name>";
    const std::string segment = "\r\n  <trkseg>";
    const std::string deuxTraces =
        "<gpx>\n<trk><name>Matin</name><trkseg><trkpt lat=\"1\" lon=\"1\"/></trkseg></trk>\n"
        "<trk><name>Vide</name></trk>\n"
        "<trk><trkseg><trkpt lat=\"2\" lon=\"2\"/><trkpt lat=\"3\" lon=\"3\"/></trkseg></trk>\n"
        "</gpx>\n";
    const std::string routes =
        "<gpx>\n<rte><name>Aller</name><rtept lat=\"1\" lon=\"1\"/></rte>\n"
        "<rte><name>Retour</name><rtept lat=\"2\" lon=\"2\"/></rte>\n</gpx>\n";
    const std::vector<CasNom> cas = {
        {"a name, reversed",
         uneTrace("<name>Tour du lac</name>"),
         inversion,
         false,
         {{lac, "\r\n<name>Tour du lac (inversée)</name>"}}},
        {"a name, from a new start whose label holds a reference and a CDATA section",
         uneTrace("<name>Tour du lac</name>"),
         0,
         false,
         {{lac,
           "\r\n<name>Tour du lac (départ" + nbsp + ": Gare &amp; Quai <![CDATA[<2>]]>)</name>"}}},
        {"a name, from a new start the other way, the label without its blanks",
         uneTrace("<name>Tour du lac</name>"),
         2,
         true,
         {{lac, "\r\n<name>Tour du lac (départ" + nbsp + ": Col, inversée)</name>"}}},
        {"a point without a name: its ordinal",
         uneTrace("<name>Tour du lac</name>"),
         1,
         true,
         {{lac, "\r\n<name>Tour du lac (départ" + nbsp + ": 2, inversée)</name>"}}},
        {"no name: one on a line of its own, indented as the next",
         uneTrace(""),
         inversion,
         false,
         {{"<trk>" + segment, "<trk>\r\n  <name>(inversée)</name>" + segment}}},
        {"no name, the segment on the track's line",
         "<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"1\"/></trkseg></trk></gpx>",
         inversion,
         false,
         {{"<trk>\r\n<trkseg>", "<trk>\r\n<name>(inversée)</name>\r\n<trkseg>"}}},
        {"an empty name",
         uneTrace("<name></name>"),
         inversion,
         false,
         {{"<name></name>", "<name>(inversée)</name>"}}},
        {"an empty name element",
         uneTrace("<name/>"),
         inversion,
         false,
         {{"<name/>", "<name>(inversée)</name>"}}},
        {"a name of blanks, which the lines cut",
         uneTrace("<name> </name>"),
         inversion,
         false,
         {{"<name>\r\n </name>", "<name>(inversée)\r\n </name>"}}},
        {"an empty CDATA section",
         uneTrace("<name><![CDATA[]]></name>"),
         inversion,
         false,
         {{"<name><![CDATA[]]></name>", "<name>(inversée)<![CDATA[]]></name>"}}},
        {"a CDATA section",
         uneTrace("<name><![CDATA[Tour <lac>]]></name>"),
         inversion,
         false,
         {{"<name><![CDATA[Tour <lac>]]></name>",
           "<name><![CDATA[Tour <lac>]]> (inversée)</name>"}}},
        {"references",
         uneTrace("<name>Tour &amp; lac &#233;t&#xE9;</name>"),
         inversion,
         false,
         {{"<name>Tour &amp; lac &#233;t&#xE9;</name>",
           "<name>Tour &amp; lac &#233;t&#xE9; (inversée)</name>"}}},
        {"a name over lines, the line end kept before its end tag",
         uneTrace("<name>\n  Tour\n</name>"),
         inversion,
         false,
         {{"\r\n  Tour\r\n</name>", "\r\n  Tour (inversée)\r\n</name>"}}},
        {"a name with attributes and a comment before it",
         uneTrace("<!-- <name>non</name> --><name xml:lang=\"fr\">Tour</name>"),
         inversion,
         false,
         {{">Tour</name>", ">Tour (inversée)</name>"}}},
        {"names that are not the track's: another namespace's, its extensions'",
         uneTrace("<x:name>X</x:name><extensions><name>E</name></extensions>"),
         inversion,
         false,
         {{"<trk>\r\n<x:name>", "<trk>\r\n<name>(inversée)</name>\r\n<x:name>"}}},
        {"prefixed elements",
         "<g:gpx xmlns:g=\"http://www.topografix.com/GPX/1/1\">\n<g:trk>\n"
         "<g:name>Tour</g:name>\n<name>Autre</name>\n<g:trkseg><g:trkpt lat=\"1\" lon=\"1\"/>"
         "</g:trkseg></g:trk></g:gpx>",
         inversion,
         false,
         {{"<g:name>Tour</g:name>", "<g:name>Tour (inversée)</g:name>"}}},
        {"prefixed elements without a name",
         "<g:gpx xmlns:g=\"http://www.topografix.com/GPX/1/1\">\n<g:trk>\n"
         "<g:trkseg><g:trkpt lat=\"1\" lon=\"1\"/></g:trkseg></g:trk></g:gpx>",
         inversion,
         false,
         {{"<g:trk>\r\n", "<g:trk>\r\n<g:name>(inversée)</g:name>\r\n"}}},
        {"a file in Latin-1: the program's words as references, the label as written",
         "<?xml version='1.0' encoding='ISO-8859-1'?>\n<gpx><trk><name>\xC9t\xE9</name><trkseg>"
         "<trkpt lat=\"1\" lon=\"1\"><name>Caf\xE9</name></trkpt></trkseg></trk></gpx>",
         0,
         true,
         {{"<name>\xC9t\xE9</name>",
           "<name>\xC9t\xE9 (d&#233;part&#160;: Caf\xE9, invers&#233;e)</name>"}}},
        {"each track reversed, not a track without points",
         deuxTraces,
         inversion,
         false,
         {{"<name>Matin</name>", "<name>Matin (inversée)</name>"},
          {"<trk>\r\n<trkseg>\r\n<trkpt lat=\"3\"",
           "<trk>\r\n<name>(inversée)</name>\r\n<trkseg>\r\n<trkpt lat=\"3\""}}},
        {"the track of a new start alone",
         deuxTraces,
         2,
         false,
         {{"<trk>\r\n<trkseg>\r\n<trkpt lat=\"3\"",
           "<trk>\r\n<name>(départ" + nbsp + ": 3)</name>\r\n<trkseg>\r\n<trkpt lat=\"3\""}}},
        {"each route reversed",
         routes,
         inversion,
         false,
         {{"<name>Retour</name>", "<name>Retour (inversée)</name>"},
          {"<name>Aller</name>", "<name>Aller (inversée)</name>"}}},
        // Its points all go into the first route, the second one left out.
        {"a route file from a new start in its second route",
         routes,
         1,
         false,
         {{"<name>Aller</name>", "<name>Aller (départ" + nbsp + ": 2)</name>"}}},
        {"points in no track: no name to give",
         "<gpx><trkseg><trkpt lat=\"1\" lon=\"1\"/></trkseg></gpx>",
         inversion,
         false,
         {}},
    };
    for (const CasNom& cas1 : cas) {
        SCOPED_TRACE(cas1.nom);
        const TDossierTemporaire dossier;
        std::string attendu =
            sortie(dossier, cas1.texte, cas1.depart, cas1.inverse, TNomTrace::inchange);
        for (const auto& [avant, apres] : cas1.changes) {
            const std::size_t place = attendu.find(avant);
            ASSERT_NE(place, std::string::npos) << avant << "\n" << attendu;
            ASSERT_EQ(attendu.find(avant, place + 1), std::string::npos) << avant;
            attendu.replace(place, avant.size(), apres);
        }
        EXPECT_EQ(sortie(dossier, cas1.texte, cas1.depart, cas1.inverse, TNomTrace::ditLAction),
                  attendu);
    }
}

} // namespace
