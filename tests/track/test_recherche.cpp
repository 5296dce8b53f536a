#include "track/balises.h"
#include "track/fragments.h"
#include "track/recherche.h"
#include "track/reperes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The search looks at eight bytes at a time: matches on either side of a word's edge, at the
// text's end, repeated or overlapping, must come out where the library's search finds them.
TEST(Cherche, FindsWhatTheLibrarysSearchFinds) {
    std::mt19937 hasard(24);
    const std::string alphabet = "<<<//ab>\x80\xFF";
    const std::vector<std::string> motifs = {"<", "</", "<<", "</a", "<a/>", "ab>\x80", "\xFF<"};
    for (int essai = 0; essai < 2000; ++essai) {
        std::string texte(hasard() % 40, ' ');
        for (char& octet : texte) {
            octet = alphabet[hasard() % alphabet.size()];
        }
        for (const std::string& motif : motifs) {
            for (std::size_t depuis = 0; depuis <= texte.size() + 1; ++depuis) {
                ASSERT_EQ(cherche(texte, motif, depuis),
                          std::string_view(texte).find(motif, depuis))
                    << "'" << texte << "' '" << motif << "' from " << depuis;
            }
        }
    }
    EXPECT_EQ(cherche("abc", "", 3), 3U);
    EXPECT_EQ(cherche("abc", "", 4), std::string_view::npos);
}

// The places are marked 64 bytes at a time: on either side of a block's edge, in a last block
// cut short, from any place, one after the other, they must be those that the library finds.
TEST(TReperes, GivesEachPlaceAsTheLibrarysSearchFindsIt) {
    std::mt19937 hasard(64);
    for (int essai = 0; essai < 300; ++essai) {
        std::string texte(hasard() % 200, ' ');
        for (char& octet : texte) {
            octet = hasard() % 4 == 0 ? '<' : static_cast<char>(hasard());
        }
        for (std::size_t depuis = 0; depuis <= texte.size() + 1; ++depuis) {
            TReperes reperes(texte, '<');
            reperes.place(depuis);
            std::size_t attendu = std::string_view(texte).find('<', depuis);
            for (;; attendu = std::string_view(texte).find('<', attendu + 1)) {
                ASSERT_EQ(reperes.suivant(), attendu)
                    << "in " << texte.size() << " bytes from " << depuis;
                if (attendu == std::string_view::npos) {
                    break;
                }
            }
        }
    }
}

struct CasHorsSections {
    const char* nom;
    std::string_view texte;
    std::size_t depuis;
    std::size_t attendu;
};

TEST(ChercheHorsSections, PassesOverTheSectionsBeforeAMatch) {
    constexpr std::size_t rien = std::string_view::npos;
    const std::vector<CasHorsSections> cas = {
        {"plain", "xx<trkpt", 0, 2},
        {"inside a comment", "<!-- <trkpt --><trkpt", 0, 15},
        {"inside CDATA", "<![CDATA[<trkpt]]> <trkpt", 0, 19},
        {"inside a comment never closed", "<!-- <trkpt", 0, rien},
        {"a section after the match", "<trkpt<!-- <trkpt -->", 0, 0},
        {"a document type is no section", "<!DOCTYPE x><trkpt", 0, 12},
        {"sections on both sides of a word's edge", "<!---->1234<!--<trkpt--><trkpt", 0, 24},
    };
    for (const auto& [nom, texte, depuis, attendu] : cas) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(chercheHorsNonElements(texte, "<trkpt", depuis), attendu);
    }
    // Within a line, a section whose "<" stands just before the start still counts.
    EXPECT_EQ(chercheHorsNonElements("<!-- <trkpt --><trkpt", "<trkpt", 1), 15U);
}

} // namespace
