// Numbers and values read from a point's inner lines.
#include "tests/support/fichiers.h"
#include "track/lecture.h"
#include "track/nombre.h"
#include "track/valeurs_point.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The second argument of litNombre bounds the size of the number on both sides of zero, bound
// included: with 90, both 90 and -90 pass and 90.0001 gives nothing. Blanks around the number and
// one leading plus are accepted, but a text that is a number only in part, such as "45.1x" or
// "4,5", is refused whole, not read up to the bad character.
TEST(LitNombre, ReadsCoordinatesAndRefusesWhatIsNoPosition) {
    const std::vector<std::pair<std::string, std::optional<double>>> cas = {
        {"45.1234567", 45.1234567},
        {"-0.5", -0.5},
        {"+6.10", 6.10},
        {" 7 ", 7.0},
        {"90", 90.0},
        {"-90", -90.0},
        {"90.0001", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"4,5", std::nullopt},
        {"1e", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"+-1", std::nullopt},
        {"45.1x", std::nullopt},
    };
    for (const auto& [texte, valeur] : cas) {
        EXPECT_EQ(litNombre(texte, 90), valeur) << texte;
    }
    EXPECT_EQ(litNombre("-180", 180), -180.0);
    // Nineteen digits are more than a double holds, so the expected value is the nearest double,
    // not a cut one.
    EXPECT_EQ(litNombre("45.12345678901234567", 90), 45.123456789012346);
    EXPECT_EQ(litNombre("45.", 90), 45.0);
    EXPECT_EQ(litNombre("-", 90), std::nullopt);
    EXPECT_EQ(litNombre("4.5.1", 90), std::nullopt);
    // Short decimals are read on a path of their own: it must round as from_chars does.
    std::mt19937_64 hasard(7);
    for (int essai = 0; essai < 100'000; ++essai) {
        const int decimales = static_cast<int>(hasard() % 13);
        // Below 9e13 the digits fit exactly in a double, whose whole numbers are exact up to 2^53,
        // about 9.007e15.
        const auto entier = static_cast<long long>(hasard() % 90'000'000'000'000ULL);
        std::string texte = std::to_string(entier);
        // Zeros in front leave at least one digit before the point: 7 with 3 decimals becomes
        // "0007", then "0.007". The max keeps the count from going below zero, which would turn
        // into a huge string length.
        texte = std::string(std::max<int>(0, decimales + 1 - static_cast<int>(texte.size())), '0') +
                texte;
        if (decimales > 0) {
            texte.insert(texte.size() - static_cast<std::size_t>(decimales), ".");
        }
        if (essai % 2 == 1) {
            texte.insert(0, "-");
        }
        // from_chars takes no leading plus and no blanks; the texts built here have neither, so
        // its result serves as the reference.
        double attendu = 0;
        std::from_chars(texte.data(), texte.data() + texte.size(), attendu);
        // The bound lies far above any number built here, so a missing value can only mean that
        // the text itself was refused.
        const std::optional<double> lu = litNombre(texte, 1e300);
        ASSERT_TRUE(lu.has_value()) << texte;
        // The comparison is exact on purpose: a path that rounds to the neighbouring double must
        // fail here, which a tolerance would hide.
        ASSERT_EQ(*lu, attendu) << texte;
    }
    EXPECT_EQ(litNombre("180.5", 180), std::nullopt);
}

// A file holding one point whose inner lines are `interieur`, as the reader gives it; the
// point's element is `balise`.
TDocument documentUnPoint(const std::string& interieur, const std::string& balise = "trkpt") {
    // This folder object ends when the function returns, while the document lives on: what the
    // callers read from the document must not need the folder any more.
    const TDossierTemporaire dossier;
    TSansSuivi sansSuivi;
    return lisDocument(dossier.ecrit("t.gpx", "<" + balise + " lat=\"1\" lon=\"2\">\n" + interieur +
                                                  "\n</" + balise + ">\n"),
                       sansSuivi);
}

// The written elevation and its number are expected apart, since a point can have the first
// without the second: "haut" and "1e300" are given back as text but yield no number.
struct CasValeurs {
    std::string interieur; // a point's inner lines
    std::optional<std::string> altitudeEcrite;
    std::optional<double> altitude;
    std::optional<std::string> heure;
};

// The text keeps its blanks, while entities and CDATA are resolved: "&#x31;0" gives "10". The
// first elevation decides alone: when "<gpx:ele>" is closed by "</ele>", the sound "<ele>9</ele>"
// after it is not taken instead. Unlike a time, an elevation counts here under a prefix that the
// point itself lacks.
TEST(ValeursPoint, TheFirstElevationAndTimeOfAPointAsAnXmlReaderGivesThem) {
    const std::vector<CasValeurs> cas = {
        {"<ele>230.4</ele>\n<time>2024-05-01T08:00:00Z</time>", "230.4", 230.4,
         "2024-05-01T08:00:00Z"},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"<ele> +12 </ele>\n<ele>99</ele>", " +12 ", 12.0, std::nullopt},
        {"<ele>haut</ele>", "haut", std::nullopt, std::nullopt},
        {"<ele>1e300</ele>", "1e300", std::nullopt, std::nullopt},
        {"<ele><![CDATA[ 5 ]]></ele>", " 5 ", 5.0, std::nullopt},
        {"<ele>&#x31;0</ele>", "10", 10.0, std::nullopt},
        {"<!-- <ele>7</ele> -->\n<ele>8</ele>", "8", 8.0, std::nullopt},
        {"<?x <ele>7</ele> ?>\n<ele>8</ele>", "8", 8.0, std::nullopt},
        {"<ele>\n3\n</ele>", "\n3\n", 3.0, std::nullopt},
        {"<time>&lt;t&gt;</time>", std::nullopt, std::nullopt, "<t>"},
        // A file that binds the GPX namespace to a prefix: its elevations count.
        {"<gpx:ele>412</gpx:ele>", "412", 412.0, std::nullopt},
        {"<gpx:ele>412</ele>\n<ele>9</ele>", std::nullopt, std::nullopt, std::nullopt},
        {"<ns2:elevation>3</ns2:elevation>\n<x:ele>4</x:ele>", "4", 4.0, std::nullopt},
    };
    for (const auto& [interieur, altitudeEcrite, metres, heure] : cas) {
        SCOPED_TRACE(interieur);
        const TDocument document = documentUnPoint(interieur);
        // Stops the test before the first point is taken from a list that might be empty.
        ASSERT_EQ(document.points.points.size(), 1U);
        const TPoint& point = document.points.points[0];
        EXPECT_EQ(texteAltitude(point), altitudeEcrite);
        EXPECT_EQ(altitude(point), metres);
        EXPECT_EQ(texteHeure(point), heure);
    }
}

// Unlike texteHeure, valeurHeure gives the bytes as written, less the blanks at both ends, so a
// CDATA section stays in its markup. An empty element gives an empty value, which differs from
// none; two time elements, or one left unclosed, give none.
TEST(ValeursPoint, TheTimeValueIsTheRawTextOfTheOneTimeElementOutsideCommentsAndSections) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cas = {
        {"<ele>3</ele>\n<time>2024-06-01T08:00:00Z</time>", "2024-06-01T08:00:00Z"},
        {"<ele>3</ele><time> 2024-06-01T08:00:00Z\t</time>", "2024-06-01T08:00:00Z"},
        {"<time>\r\n  2024-06-01T08:00:00Z\r\n</time>", "2024-06-01T08:00:00Z"},
        {"<time></time>", ""},
        {"<!-- <time>x</time> --><time>y</time>", "y"},
        {"<time><![CDATA[</time>]]></time>", "<![CDATA[</time>]]>"},
        {"<time>1</time>\n<time>2</time>", std::nullopt},
        {"<time>1</time><!-- <time>2</time> -->", "1"},
        {"<?x <time>2</time> ?><time>1</time>", "1"},
        {"<ele>3</ele>", std::nullopt},
        {"<time>1", std::nullopt},
        {"</time><time>1", std::nullopt},
        {"<TIME>1</TIME>", std::nullopt},
        {"<time/>", std::nullopt},
    };
    for (const auto& [lignes, valeur] : cas) {
        SCOPED_TRACE(lignes);
        const TDocument document = documentUnPoint(lignes);
        ASSERT_EQ(document.points.points.size(), 1U);
        const std::optional<std::string_view> lue = valeurHeure(document.points.points[0]);
        // The value is a view, so it is copied into a string to compare with the expected one,
        // while the document is still alive.
        EXPECT_EQ(lue ? std::optional<std::string>(*lue) : std::nullopt, valeur);
    }
}

// A file that binds the GPX namespace to a prefix writes it on every element: a point's time
// is its time element without a prefix or with the point's own, never with another.
TEST(ValeursPoint, ATimeCountsWithThePointsOwnPrefixOrNone) {
    // heure is what texteHeure gives and valeur what valeurHeure gives. They part when a point
    // holds "<ns2:time>1</ns2:time>" and then "<time>2</time>": both count, so the first gives "1"
    // and the second, wanting a single element, gives nothing.
    struct CasPrefixe {
        std::string balise;
        std::string interieur;
        std::optional<std::string> heure;
        std::optional<std::string> valeur;
        std::optional<double> altitude;
    };
    const std::vector<CasPrefixe> cas = {
        {"ns2:trkpt", "<ns2:ele>34.0</ns2:ele>\n<ns2:time> 2015-04-05T12:33:48Z </ns2:time>",
         " 2015-04-05T12:33:48Z ", "2015-04-05T12:33:48Z", 34.0},
        {"ns2:trkpt", "<time>2015-04-05T12:33:48Z</time>", "2015-04-05T12:33:48Z",
         "2015-04-05T12:33:48Z", std::nullopt},
        {"ns2:rtept", "<x:time>1</x:time>\n<ns2:time>2</ns2:time>", "2", "2", std::nullopt},
        {"ns2:trkpt", "<ns2:time>1</ns2:time>\n<time>2</time>", "1", std::nullopt, std::nullopt},
        {"ns2:trkpt", "<ns2:time>1</time>", std::nullopt, std::nullopt, std::nullopt},
        {"ns2:trkpt", "<ns:time>1</ns:time>\n<ns2:timer>2</ns2:timer>", std::nullopt, std::nullopt,
         std::nullopt},
        {"trkpt", "<ns2:time>1</ns2:time>", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& [balise, interieur, heure, valeur, metres] : cas) {
        SCOPED_TRACE(balise + " " + interieur);
        const TDocument document = documentUnPoint(interieur, balise);
        ASSERT_EQ(document.points.points.size(), 1U);
        const TPoint& point = document.points.points[0];
        EXPECT_EQ(texteHeure(point), heure);
        const std::optional<std::string_view> lue = valeurHeure(point);
        EXPECT_EQ(lue ? std::optional<std::string>(*lue) : std::nullopt, valeur);
        EXPECT_EQ(altitude(point), metres);
        // aucuneHeure must agree with texteHeure, not with valeurHeure: a point with two times has
        // no single value, yet its track has a time.
        EXPECT_EQ(aucuneHeure(document.points.points), !heure.has_value());
    }
}

TEST(ValeursPoint, ATrackHasNoTimeOnlyWhenNoPointHoldsATimeElement) {
    const TDossierTemporaire dossier;
    // Each "|" separates the inner lines of two points, so a trailing one adds an empty point. A
    // time element counts whatever it says, as "hier" shows.
    const std::vector<std::pair<std::string, bool>> cas = {
        {"<ele>1</ele>|<ele>2</ele>|", true},
        {"<ele>1</ele>|<!-- <time>x</time> -->|<![CDATA[<time>x</time>]]>", true},
        {"<ele>1</ele>||<time>hier</time>", false},
        {"<time>2024-06-01T10:00:00Z</time>|<ele>2</ele>", false},
    };
    for (const auto& [interieurs, attendu] : cas) {
        SCOPED_TRACE(interieurs);
        std::string texte = "<gpx><trk><trkseg>\n";
        std::size_t debut = 0;
        // For "<ele>1</ele>||<time>hier</time>", fin is 12, then 13, which gives an empty second
        // point, then npos. With npos, substr runs to the end of the text, and the loop ends after
        // that last piece.
        for (std::size_t fin = 0; fin != std::string::npos; debut = fin + 1) {
            fin = interieurs.find('|', debut);
            texte += "<trkpt lat=\"1\" lon=\"2\">\n" + interieurs.substr(debut, fin - debut) +
                     "\n</trkpt>\n";
        }
        TSansSuivi sansSuivi;
        const TDocument document =
            lisDocument(dossier.ecrit("t.gpx", texte + "</trkseg></trk></gpx>\n"), sansSuivi);
        EXPECT_EQ(aucuneHeure(document.points.points), attendu);
    }
}

} // namespace
