#include "langue/catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using TEntrees = std::vector<std::pair<std::string, std::string>>;

void ajouteMot(std::string& octets, std::uint32_t mot, bool grosBoutiste) {
    for (int i = 0; i < 4; ++i) {
        const int decalage = grosBoutiste ? 24 - 8 * i : 8 * i;
        octets += static_cast<char>((mot >> decalage) & 0xFF);
    }
}

// A compiled catalogue as msgfmt lays it out, without a hash table.
std::string catalogueMo(const TEntrees& entrees, bool grosBoutiste = false) {
    const auto nombre = static_cast<std::uint32_t>(entrees.size());
    const std::uint32_t sources = 28;
    const std::uint32_t traductions = sources + 8 * nombre;
    std::uint32_t place = traductions + 8 * nombre;
    std::string tables;
    std::string textes;
    for (const bool traduction : {false, true}) {
        for (const auto& [source, texte] : entrees) {
            const std::string& ecrit = traduction ? texte : source;
            ajouteMot(tables, static_cast<std::uint32_t>(ecrit.size()), grosBoutiste);
            ajouteMot(tables, place, grosBoutiste);
            textes += ecrit + '\0';
            place += static_cast<std::uint32_t>(ecrit.size()) + 1;
        }
    }
    std::string octets;
    for (const std::uint32_t mot : {0x950412deU, 0U, nombre, sources, traductions, 0U, 0U}) {
        ajouteMot(octets, mot, grosBoutiste);
    }
    return octets + tables + textes;
}

const TEntrees entrees = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Changer l'origine", "Change the starting point"},
    {"nombre\x04,", "."},
    {"Sans traduction", ""},
};

TEST(Catalogue, FindsEachTranslationInEitherByteOrder) {
    for (const bool grosBoutiste : {false, true}) {
        const std::optional<TCatalogue> catalogue =
            TCatalogue::lis(catalogueMo(entrees, grosBoutiste));
        ASSERT_TRUE(catalogue) << grosBoutiste;
        EXPECT_EQ(catalogue->traduction("Changer l'origine"), "Change the starting point");
        EXPECT_EQ(catalogue->traduction("nombre\x04,"), ".");
        // Neither the header nor an empty translation is a translation.
        EXPECT_FALSE(catalogue->traduction(""));
        EXPECT_FALSE(catalogue->traduction("Sans traduction"));
        EXPECT_FALSE(catalogue->traduction("Changer"));
    }
}

TEST(Catalogue, RefusesBytesThatAreNotACatalogue) {
    const std::string bon = catalogueMo(entrees);
    std::string autreMagique = bon;
    autreMagique[0] = 'x';
    std::string autreRevision = bon;
    autreRevision[4] = 1;
    std::string sansNul = bon;
    sansNul.back() = 'x';
    std::string tropDeTextes = bon;
    tropDeTextes[8] = 100;
    std::string horsDuFichier = bon;
    horsDuFichier[28 + 8 + 4 + 3] = '\x7F';
    const std::vector<std::pair<const char*, std::string>> cas = {
        {"empty", ""},
        {"header cut short", bon.substr(0, 20)},
        {"another magic number", autreMagique},
        {"another revision", autreRevision},
        {"last text without its NUL", sansNul},
        {"tables past the end", tropDeTextes},
        {"a text's place past the end", horsDuFichier},
        {"text cut short", bon.substr(0, bon.size() - 3)},
    };
    for (const auto& [nom, octets] : cas) {
        EXPECT_FALSE(TCatalogue::lis(octets)) << nom;
    }
}

} // namespace
