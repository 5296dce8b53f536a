#include "track/balises.h"
#include "track/commun.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t rien = std::string_view::npos;

struct CasFin {
    const char* nom;
    std::string_view texte;
    std::size_t fin;
};

TEST(FinOuvrante, EndsAtTheFirstChevronOutsideQuotesOrBeforeAnotherTag) {
    const std::vector<CasFin> cas = {
        {"plain", R"(<trkpt lat="1" lon="2">x)", 23},
        {"empty-element tag", R"(<trkpt lat="1"/>x)", 16},
        {"a chevron in double quotes", R"(<trkpt note="a>b" lat="1">x)", 26},
        {"a chevron in single quotes", R"(<trkpt note='a>b' lat="1">x)", 26},
        {"a double quote in single quotes", R"(<trkpt lat='1"' lon="2>">x)", 25},
        {"a single quote in double quotes", R"(<trkpt a="'>" b='x'>x)", 20},
        {"never ended", R"(<trkpt lat="1")", 14},
        {"a value never closed", R"(<trkpt lat="1>)", 14},
        {"another tag before any chevron", "<trkpt lat=\"1\"\n<ele>", 15},
        {"another tag inside an open value", "<trkpt lat=\"1 <ele>\">", 14},
    };
    for (const auto& [nom, texte, fin] : cas) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(finOuvrante(texte, 0), fin);
    }
}

// The end of a tag as one walk byte by byte finds it.
std::size_t finPasAPas(std::string_view texte, std::size_t debut) {
    char guillemet = '\0';
    for (std::size_t p = debut + 1; p < texte.size(); ++p) {
        const char octet = texte[p];
        if (octet == '<') {
            return p;
        }
        if (guillemet != '\0') {
            guillemet = octet == guillemet ? '\0' : guillemet;
        } else if (octet == '>') {
            return p + 1;
        } else if (octet == '"' || octet == '\'') {
            guillemet = octet;
        }
    }
    return texte.size();
}

// Sixteen bytes are looked at a time: quotes, chevrons and tags on either side of their edges,
// in the last bytes, from any place, must end the tag where a walk byte by byte ends it; and
// the reader's own walk through a point's tag must end it there too.
TEST(FinOuvrante, EndsWhereAWalkByteByByteEnds) {
    std::mt19937 hasard(16);
    const std::string alphabet = "\"\"\"\"'>>ab =<";
    for (int essai = 0; essai < 3000; ++essai) {
        std::string texte(hasard() % 80, ' ');
        for (char& octet : texte) {
            octet = hasard() % 3 == 0 ? alphabet[hasard() % alphabet.size()] : 'x';
        }
        for (std::size_t debut = 0; debut < texte.size(); ++debut) {
            const std::size_t attendu = finPasAPas(texte, debut);
            ASSERT_EQ(finOuvrante(texte, debut), attendu) << "'" << texte << "' from " << debut;
            ASSERT_EQ(litOuvrante(texte, debut).fin, attendu) << "'" << texte << "' from " << debut;
        }
    }
}

TEST(FinNonElement, PassesOverWhatIsNoElementWhateverTagsItShows) {
    const std::vector<CasFin> cas = {
        {"comment", "<!-- <trkpt> -->x", 16},
        {"CDATA section", "<![CDATA[<trkpt>]]>x", 19},
        {"processing instruction", "<?x <trkpt> ?>x", 14},
        {"document type", "<!DOCTYPE gpx SYSTEM \"a>b\">x", 27},
        {"internal subset with a quoted bracket and chevron",
         "<!DOCTYPE gpx [<!ENTITY e \"]><trkpt/>\">]>x", 41},
        {"internal subset with a comment and an instruction", "<!DOCTYPE g [<!-- ]> --><?p ]>?>]>x",
         34},
        {"never ended", "<!DOCTYPE gpx [<trkpt", 21},
        {"an element", "<trkpt>", rien},
        {"an end tag", "</trkpt>", rien},
    };
    for (const auto& [nom, texte, fin] : cas) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(finNonElement(texte, 0), fin);
    }
}

TEST(ChercheNom, FindsAWholeNameOutsideWhatIsNoElement) {
    const std::vector<CasFin> cas = {
        {"plain", "xx<trkpt>", 2},
        {"a longer name first", "<trkptCount>1</trkptCount><trkpts/><trkpt/>", 35},
        {"followed by a line end", "<trkpts><trkpt\nlat=\"1\"/>", 8},
        {"at the text's end", "<a><trkpt", 3},
        {"inside a comment", "<!-- <trkpt --><trkpt ", 15},
        {"inside CDATA", "<![CDATA[<trkpt]]> <trkpt>", 19},
        {"inside a processing instruction", "<?x <trkpt/> ?><trkpt/>", 15},
        {"inside a document type's subset", "<!DOCTYPE g [<!ENTITY e \"<trkpt/>\">]><trkpt/>", 37},
        {"inside a comment never closed", "<!-- <trkpt>", rien},
        {"none", "<trkptx>", rien},
    };
    for (const auto& [nom, texte, trouve] : cas) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(chercheNom(texte, "<trkpt"), trouve);
    }
    EXPECT_EQ(chercheNom("<g:trkptx/><!-- <g:trkpt/> --><g:trkpt/>", ":trkpt"), 32U);
    EXPECT_EQ(chercheNom("<trkpt/><trkpt/>", "<trkpt", 1), 8U);
}

// Each "<" of the text in turn, with what it opens; what holds no element is walked past whole,
// up to the bound.
TEST(TMarcheBalises, GivesEachTagAndWalksPastWhatHoldsNoElement) {
    using enum TGenreBalise;
    struct CasMarche {
        const char* nom;
        std::string_view texte;
        std::size_t fin;
        std::vector<std::pair<std::size_t, TGenreBalise>> balises;
    };
    const std::vector<CasMarche> cas = {
        {"tags", "<a><b/></a>", 11, {{0, ouvrante}, {3, ouvrante}, {7, fermante}}},
        {"a comment", "<a><!-- <b> --></a>", 19, {{0, ouvrante}, {3, passee}, {15, fermante}}},
        {"CDATA", "<![CDATA[</a>]]><b>", 19, {{0, passee}, {16, ouvrante}}},
        {"an instruction", "<?x <a> ?><b>", 13, {{0, passee}, {10, ouvrante}}},
        {"a document type's subset",
         "<!DOCTYPE g [<!ENTITY e \"<a>\">]><b>",
         36,
         {{0, passee}, {32, ouvrante}}},
        {"a comment never closed", "<a><!-- <b>", 11, {{0, ouvrante}, {3, passee}}},
        {"a stray chevron", "a < b <", 7, {{2, ouvrante}, {6, ouvrante}}},
        {"the bound", "<a><b><c>", 4, {{0, ouvrante}, {3, ouvrante}}},
    };
    for (const auto& [nom, texte, fin, attendues] : cas) {
        SCOPED_TRACE(nom);
        TMarcheBalises marche(texte);
        marche.place(0);
        std::vector<std::pair<std::size_t, TGenreBalise>> vues;
        for (TBalise balise = marche.suivanteAvant(fin); balise.debut != rien;
             balise = marche.suivanteAvant(fin)) {
            vues.emplace_back(balise.debut, balise.genre);
        }
        EXPECT_EQ(vues, attendues);
    }
}

} // namespace
