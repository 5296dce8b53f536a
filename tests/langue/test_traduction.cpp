#include "langue/langues_demandees.h"
#include "langue/traduction.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct TCasLangues {
    const char* nom;
    std::map<std::string, std::string, std::less<>> variables;
    std::string systeme;
    std::vector<std::string> attendues;
};

TEST(LanguesDemandees, FollowGettextsOrder) {
    const std::vector<TCasLangues> cas = {
        {"nothing set", {}, "", {}},
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "", {"de_DE", "de"}},
        {"LANGUAGE's list before the locale",
         {{"LANGUAGE", "en_GB:de"}, {"LANG", "fr_FR.UTF-8"}},
         "",
         {"en_GB", "en", "de", "fr_FR", "fr"}},
        {"LANGUAGE alone", {{"LANGUAGE", "en"}}, "", {"en"}},
        {"LC_ALL before LC_MESSAGES before LANG",
         {{"LC_ALL", "de_AT@euro"}, {"LC_MESSAGES", "en_US"}, {"LANG", "fr_FR"}},
         "",
         {"de_AT", "de"}},
        {"LC_MESSAGES before LANG",
         {{"LC_MESSAGES", "en_US"}, {"LANG", "de_DE"}},
         "",
         {"en_US", "en"}},
        {"an empty variable is unset", {{"LC_ALL", ""}, {"LANG", "de_DE"}}, "", {"de_DE", "de"}},
        {"the C locale turns LANGUAGE off", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, "de_DE", {}},
        {"POSIX as well", {{"LANGUAGE", "de"}, {"LANG", "POSIX"}}, "", {}},
        {"C.UTF-8 does not", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, "", {"de"}},
        {"empty members of LANGUAGE", {{"LANGUAGE", ":en::"}}, "", {"en"}},
        {"each name once",
         {{"LANGUAGE", "de_DE:de"}, {"LANG", "de_DE.UTF-8"}},
         "",
         {"de_DE", "de"}},
        {"the system's language last",
         {{"LANG", "en_US"}},
         "de_DE",
         {"en_US", "en", "de_DE", "de"}},
        {"the system's language alone", {}, "de_CH", {"de_CH", "de"}},
    };
    for (const TCasLangues& c : cas) {
        const auto environnement = [&c](std::string_view variable) -> std::optional<std::string> {
            const auto trouvee = c.variables.find(variable);
            return trouvee == c.variables.end() ? std::nullopt
                                                : std::optional<std::string>(trouvee->second);
        };
        EXPECT_EQ(languesDemandees(environnement, c.systeme), c.attendues) << c.nom;
    }
}

TEST(Formate, PutsTheValuesInTheirPlaces) {
    const std::vector<std::tuple<const char*, std::string_view, std::string>> cas = {
        {"in order", "%s est à %s de la trace", "A est à 3 km de la trace"},
        {"by rank", "%2$s from %1$s", "3 km from A"},
        {"a percent sign", "6,1 %% (+%s m)", "6,1 % (+A m)"},
        {"a percent sign at the end", "100 %", "100 %"},
        {"no directive", "Rien", "Rien"},
        {"a directive without a value", "%s, %s, %s", "A, 3 km, "},
    };
    for (const auto& [nom, modele, attendu] : cas) {
        EXPECT_EQ(formate(modele, {"A", "3 km"}), attendu) << nom;
    }
    // A value's own percent signs are not read.
    EXPECT_EQ(formate("%s", {"%s 50 %"}), "%s 50 %");
}

class Traduction : public testing::Test {
protected:
    ~Traduction() override { installeLangue(""); }
};

TEST_F(Traduction, FrenchWithoutACatalogue) {
    for (const char* langue : {"", "fr", "xx", "fr_FR"}) {
        EXPECT_FALSE(installeLangue(langue)) << langue;
        EXPECT_EQ(langueCourante(), "");
        EXPECT_EQ(traduit("Changer l'origine"), "Changer l'origine");
        EXPECT_EQ(traduitSelon("séparateur décimal", ","), ",");
    }
}

// The first language asked for that the program speaks wins, French included: a French user's
// "fr" is not passed over for the system's English.
TEST_F(Traduction, TheFirstLanguageSpokenWins) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cas = {
        {{"fr", "en"}, ""},
        {{"fr_CH", "fr", "de"}, ""},
        {{"xx", "de", "en"}, "de"},
        {{"en_GB", "en", "fr"}, "en"},
        {{"xx"}, ""},
        {{}, ""},
    };
    for (const auto& [langues, attendue] : cas) {
        installeLangue("de");
        choisitParmi(langues);
        EXPECT_EQ(langueCourante(), attendue) << (langues.empty() ? "" : langues.front());
    }
}

TEST_F(Traduction, EachCatalogueOfTheBuildSpeaksItsLanguage) {
    const std::vector<std::tuple<const char*, const char*, const char*>> cas = {
        {"en", ".", ","},
        {"de", ",", "."},
    };
    for (const auto& [langue, decimale, milliers] : cas) {
        ASSERT_TRUE(installeLangue(langue)) << langue;
        EXPECT_EQ(langueCourante(), langue);
        EXPECT_EQ(traduitSelon("séparateur décimal", ","), decimale);
        EXPECT_EQ(traduitSelon("séparateur des milliers", "\u00A0"), milliers);
        // A text that no catalogue holds stays as it is.
        EXPECT_EQ(traduit("Pas un texte du programme\u00A0!"), "Pas un texte du programme\u00A0!");
    }
}

} // namespace
