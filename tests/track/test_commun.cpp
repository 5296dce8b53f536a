#include "track/commun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CasAttributs {
    std::string ouvrante;
    std::string lat;
    std::string lon;
};

TEST(TPoint, TakesCoordinatesByteForByteFromLowerCaseAttributesInEitherQuotes) {
    const std::vector<CasAttributs> cas = {
        {R"(<trkpt lat="45.1234567890" lon="-5.0">)", "45.1234567890", "-5.0"},
        {R"(<trkpt lon="+6.10" lat="-0.000">)", "-0.000", "+6.10"},
        {R"(<trkpt lat='45.1' lon='6.2'>)", "45.1", "6.2"},
        {R"(<trkpt lat = "45.1" lon=	"6.2">)", "45.1", "6.2"},
        {R"(<trkpt lat='4"5' lon="6'2">)", "4\"5", "6'2"},
        {R"(<trkpt lat lon="1" lat="2">)", "2", "1"},
        {R"(<trkpt LAT="45.1" Lon="6.2">)", "", ""},
        {R"(<trkpt lat="" lon="6.2">)", "", "6.2"},
        {R"(<trkpt lon="6.2" lat=")", "", "6.2"},
        {R"(<trkpt xlat="1" lat="2" lon="3">)", "2", "3"},
        {R"(<trkpt flat="0" lat="45.0" lonx="1" lon="5.0">)", "45.0", "5.0"},
        {R"(<trkpt desc="lat=&quot;0&quot; lon='0'" lon="6" lat="45">)", "45", "6"},
        {R"(<trkpt note="a>b" lat="1" lon="2" x='c>d'>)", "1", "2"},
        {R"(<trkpt lat="1" lat="2" lon="3">)", "1", "3"},
        {R"(<trkpt lat="1e" lon="4,5 ">)", "1e", "4,5 "},
        {"<trkpt\n  lon=\"6.2\"\r\n  lat=\"45.1\"/>", "45.1", "6.2"},
        // Further from the tag's start than a point keeps a distance: found again.
        {"<trkpt desc=\"" + std::string(70000, 'x') + "\" lat=\"1\" lon=\"2\">", "1", "2"},
    };
    for (const auto& [ouvrante, lat, lon] : cas) {
        SCOPED_TRACE(ouvrante);
        const TPoint point(
            ouvrante, emplacementPoint(ouvrante, 0, litOuvrante(ouvrante, 0), ouvrante.size()), 1);
        EXPECT_EQ(point.lat(), lat);
        EXPECT_EQ(point.lon(), lon);
    }
}

struct CasNom {
    std::string lignes; // the point's inner lines, joined by line feeds
    std::int32_t ordinal;
    std::string nom;
};

TEST(TPoint, LabelsFromTheLastNameLineOrElseTheOrdinal) {
    const std::vector<CasNom> cas = {
        {"<ele>3</ele>", 7, "7"},
        {"  <name>Col du Galibier</name>", 1, "Col du Galibier"},
        {"<name>A</name>\n<ele>1</ele>\n<name>B</name>", 1, "B"},
        {"<name> x </name>", 2, " x "},
        {"<name> </name>", 2, "2"}, // cut at the blank: two lines
        {"<name></name>", 2, "2"},
        {"<name>\nCol\n</name>", 3, "3"},
        {"<name>", 4, "4"},
        {"<name>A</name>\n</name>x<name>", 5, "5"},
        {"<name>Caf&#233; &amp; Gare &#x1F6B2;</name>", 6, "Caf\xC3\xA9 & Gare \xF0\x9F\x9A\xB2"},
        {"<name>&lt;&gt;&quot;&apos;&eacute;&#0;&#xD800;&amp</name>", 6,
         "<>\"'&eacute;&#0;&#xD800;&amp"},
        {"<name><![CDATA[T-0002 &amp;]]></name>", 9, "T-0002 &amp;"},
        {"<name><![CDATA[]]><!-- none --></name>", 9, "9"},
        {"<name>a<!-- </name> -->b</name>", 9, "ab"},
        {"<name id=\"1\">X</name>", 8, "8"},
        {"", 2147483647, "2147483647"},
        // Further from the point's start, or longer, than a point keeps a distance: found again.
        {"<desc>" + std::string(70000, 'x') + "</desc>\n<name>Loin</name>", 10, "Loin"},
        {"<name>" + std::string(70000, 'y') + "</name>", 11, std::string(70000, 'y')},
    };
    for (const auto& [lignes, ordinal, nom] : cas) {
        SCOPED_TRACE(lignes);
        const std::string texte = "<trkpt>\n" + lignes + "\n</trkpt>";
        const TPoint point(texte, emplacementPoint(texte, 0, litOuvrante(texte, 0), texte.size()),
                           static_cast<std::size_t>(ordinal));
        EXPECT_EQ(point.nom(), nom);
    }
}

struct CasLignes {
    std::string point;
    std::vector<std::string_view> lignes;
};

// What stands between the tags, blanks that only indent or end a line aside.
TEST(TPoint, ItsLinesAreWhatStandsBetweenItsTags) {
    const std::vector<CasLignes> cas = {
        {"<trkpt lat=\"1\"/>", {}},
        {"<trkpt></trkpt>", {}},
        {"<trkpt>\n  <ele>1</ele>\n  <name></name>\n</trkpt>",
         {"  <ele>1</ele>", "  <name></name>"}},
        {"<trkpt>\n\n</trkpt>", {""}},
        {"<trkpt>x<ele>1</ele>y</trkpt>", {"x<ele>1</ele>y"}},
        {"<trkpt><ele>1</ele> <time>t</time> </trkpt>", {"<ele>1</ele>", " <time>t</time>"}},
    };
    for (const auto& [texte, lignes] : cas) {
        SCOPED_TRACE(texte);
        const TPoint point(texte, emplacementPoint(texte, 0, litOuvrante(texte, 0), texte.size()),
                           1);
        std::vector<std::string_view> obtenues;
        for (const std::string_view ligne : point.lignes()) {
            obtenues.push_back(ligne);
        }
        EXPECT_EQ(obtenues, lignes);
    }
}

} // namespace
