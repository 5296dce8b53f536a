#include "track/heure_xml.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct CasValeur {
    std::string texte;
    std::int64_t secondes;
    std::uint32_t nanos;
    std::string reecrit; // the instant written back in the value's own form
};

TEST(HeureXml, ReadsTheInstantInUtcAndWritesItBackInItsOwnForm) {
    const std::vector<CasValeur> cas = {
        {"2024-06-01T08:00:00Z", 1717228800, 0, "2024-06-01T08:00:00Z"},
        {"2024-06-01T10:00:00+02:00", 1717228800, 0, "2024-06-01T10:00:00+02:00"},
        {"2024-06-01T08:00:00", 1717228800, 0, "2024-06-01T08:00:00"},
        {"2024-06-01T08:00:00-00:00", 1717228800, 0, "2024-06-01T08:00:00-00:00"},
        {"2024-06-01T08:00:00.000Z", 1717228800, 0, "2024-06-01T08:00:00.000Z"},
        {"2024-06-01T08:00:00.5Z", 1717228800, 500'000'000, "2024-06-01T08:00:00.5Z"},
        {"2024-02-29T23:30:00.123456789123-00:30", 1709251200, 123'456'789,
         "2024-02-29T23:30:00.123456789000-00:30"},
        {"2024-06-01T24:00:00Z", 1717286400, 0, "2024-06-02T00:00:00Z"},
        {"1969-12-31T23:59:59.75Z", -1, 750'000'000, "1969-12-31T23:59:59.75Z"},
        {"0001-01-01T00:00:00Z", premiereSecondeXml, 0, "0001-01-01T00:00:00Z"},
        {"9999-12-31T23:59:59+14:00", derniereSecondeXml - 14 * 3600, 0,
         "9999-12-31T23:59:59+14:00"},
    };
    for (const auto& [texte, secondes, nanos, reecrit] : cas) {
        SCOPED_TRACE(texte);
        const std::optional<THeureXml> heure = litHeureXml(texte);
        ASSERT_TRUE(heure.has_value());
        EXPECT_EQ(heure->instant, (TTemps{secondes, nanos}));
        std::string sortie = "older text";
        ASSERT_TRUE(ecritHeureXml(sortie, heure->instant, heure->forme));
        EXPECT_EQ(sortie, reecrit);
    }
}

TEST(HeureXml, RefusesWhatIsNoDateTimeOrNoRealDate) {
    const std::vector<std::string> cas = {
        "",
        "2024-06-01",
        "2024-06-01 08:00:00Z",
        " 2024-06-01T08:00:00Z",
        "2024-06-01T08:00:00Z ",
        "2024-06-01T08:00:00z",
        "2024-06-01T08:00:00Zjunk",
        "+2024-06-01T08:00:00Z",
        "12024-06-01T08:00:00Z",
        "2024-6-01T08:00:00Z",
        "0000-01-01T00:00:00Z",
        "2023-02-29T00:00:00Z",
        "2024-04-31T00:00:00Z",
        "2024-13-01T00:00:00Z",
        "2024-00-10T00:00:00Z",
        "2024-06-01T25:00:00Z",
        "2024-06-01T24:00:01Z",
        "2024-06-01T24:00:00.001Z",
        "2024-06-01T08:60:00Z",
        "2024-06-01T08:00:60Z",
        "2024-06-01T08:00:00.Z",
        "2024-06-01T08:00:00,5Z",
        "2024-06-01T08:00:00+0200",
        "2024-06-01T08:00:00+02",
        "2024-06-01T08:00:00+14:01",
        "2024-06-01T08:00:00+15:00",
        "2024-06-01T08:00:00+02:60",
    };
    for (const std::string& texte : cas) {
        EXPECT_FALSE(litHeureXml(texte).has_value()) << texte;
    }
}

TEST(HeureXml, WritesTheLocalDateOfTheZoneWithinTheYearsItCanWrite) {
    using TZone = TFormeHeure::TZone;
    const TTemps finDAnnee{1735687800, 0}; // 2024-12-31T23:30:00Z
    std::string sortie;
    ASSERT_TRUE(ecritHeureXml(sortie, finDAnnee, {.zone = TZone::plus, .minutesDecalage = 120}));
    EXPECT_EQ(sortie, "2025-01-01T01:30:00+02:00");
    ASSERT_TRUE(ecritHeureXml(sortie, finDAnnee, {.chiffres = 2, .zone = TZone::utc}));
    EXPECT_EQ(sortie, "2024-12-31T23:30:00.00Z");
    EXPECT_FALSE(ecritHeureXml(sortie, {derniereSecondeXml - 3600, 0},
                               {.zone = TZone::plus, .minutesDecalage = 120}));
    EXPECT_FALSE(ecritHeureXml(sortie, {premiereSecondeXml, 0},
                               {.zone = TZone::moins, .minutesDecalage = 1}));
    EXPECT_TRUE(ecritHeureXml(sortie, premierInstantEcrivable,
                              {.zone = TZone::moins, .minutesDecalage = 14 * 60}));
    EXPECT_TRUE(ecritHeureXml(sortie, {dernierInstantEcrivable.secondes + 1, 999'999'999},
                              {.chiffres = 9, .zone = TZone::plus, .minutesDecalage = 14 * 60}));
}

TEST(HeureXml, ArithmeticCarriesTheNanosecondsAndAFormTakesTheDigitsThatAnInstantNeeds) {
    EXPECT_EQ((TTemps{1, 600'000'000} + TTemps{2, 500'000'000}), (TTemps{4, 100'000'000}));
    EXPECT_EQ(ecart({1, 600'000'000}, {4, 100'000'000}), (TTemps{2, 500'000'000}));
    EXPECT_EQ(ecart({4, 100'000'000}, {1, 600'000'000}), (TTemps{2, 500'000'000}));
    using TZone = TFormeHeure::TZone;
    // The instant, the digits of the point's own form, and those that write the instant.
    const std::vector<std::tuple<TTemps, std::uint16_t, std::uint16_t>> cas = {
        {{1, 0}, 0, 0},           {{1, 0}, 3, 3},           {{1, 500'000'000}, 0, 1},
        {{1, 524'000'000}, 1, 3}, {{1, 520'000'000}, 3, 3}, {{-1, 250'000'000}, 1, 2},
        {{1, 1}, 0, 9},           {{1, 1}, 9, 9},           {{1, 1}, 12, 12},
    };
    for (const auto& [instant, chiffres, attendus] : cas) {
        SCOPED_TRACE(std::to_string(instant.secondes) + "." + std::to_string(instant.nanos) + " " +
                     std::to_string(chiffres));
        const TFormeHeure forme{.chiffres = chiffres, .zone = TZone::moins, .minutesDecalage = 90};
        const TFormeHeure exacte = formeExacte(forme, instant);
        EXPECT_EQ(exacte.chiffres, attendus);
        EXPECT_EQ(exacte.zone, forme.zone);
        EXPECT_EQ(exacte.minutesDecalage, forme.minutesDecalage);
        // Written in it, the instant reads back as it was.
        std::string valeur;
        ASSERT_TRUE(ecritHeureXml(valeur, instant, exacte));
        const std::optional<THeureXml> relue = litHeureXml(valeur);
        ASSERT_TRUE(relue.has_value()) << valeur;
        EXPECT_EQ(relue->instant, instant) << valeur;
    }
}

} // namespace
