#include "track/commun.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Fragments = std::vector<std::string_view>;

struct CasDecoupe {
    std::string ligne;
    Fragments attendus;
};

std::size_t occurrences(std::string_view texte, std::string_view motif) {
    std::size_t n = 0;
    for (auto p = texte.find(motif); p != std::string_view::npos; p = texte.find(motif, p + 1)) {
        ++n;
    }
    return n;
}

TEST(DecoupeLigne, CutsAtEveryTouchingCloseOpenPairAndKeepsTheInvariants) {
    const std::vector<CasDecoupe> cas = {
        {"", {""}},
        {"no tag at all", {"no tag at all"}},
        {"><", {">", "<"}},
        {"<a><b>", {"<a>", "<b>"}},
        {"<a> <b>", {"<a> <b>"}},
        {"   <a><b/><c>", {"   <a>", "<b/>", "<c>"}},
        {"<ele>12</ele><time>t</time>", {"<ele>12</ele>", "<time>t</time>"}},
        {"<a>><b>", {"<a>>", "<b>"}},
        {"<a><<b>", {"<a>", "<<b>"}},
        {R"(<x v="1><2"/>)", {R"(<x v="1>)", R"(<2"/>)"}},
        {"<!-- a><b -->", {"<!-- a>", "<b -->"}},
        {"text<a>tail", {"text<a>tail"}},
        {std::string("<a>\0<b>", 7), {std::string_view("<a>\0<b>", 7)}},
    };
    for (const auto& [ligne, attendus] : cas) {
        SCOPED_TRACE(ligne);
        const Fragments fragments = decoupeLigne(ligne);
        EXPECT_EQ(fragments, attendus);
        std::string rejoint;
        for (std::size_t i = 0; i < fragments.size(); ++i) {
            rejoint += fragments[i];
            if (i + 1 < fragments.size()) {
                EXPECT_EQ(fragments[i].back(), '>');
            }
            if (i > 0) {
                EXPECT_EQ(fragments[i].front(), '<');
            }
        }
        EXPECT_EQ(rejoint, ligne);
        EXPECT_EQ(fragments.size(), occurrences(ligne, "><") + 1);
    }
}

TEST(DecoupeLigne, AFileOnOneLineGivesTheFragmentsOfTheFileWithOneTagPerLine) {
    const std::string unParLigne = "<gpx>\n<trk>\n<trkpt lat=\"1\">\n<ele>3</ele>\n</trkpt>\n</trk>";
    std::string surUneLigne = unParLigne;
    std::erase(surUneLigne, '\n');
    Fragments parLignes;
    for (TCurseurFragments curseur(unParLigne); !curseur.fini();) {
        parLignes.push_back(curseur.suivant());
    }
    EXPECT_EQ(decoupeLigne(surUneLigne), parLignes);
}

struct CasCurseur {
    std::string texte;
    Fragments attendus;
};

TEST(CurseurFragments, CutsLinesAtLineFeedsWithOrWithoutCarriageReturn) {
    const std::vector<CasCurseur> cas = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"  <a><b>\r\n <c>", {"  <a>", "<b>", " <c>"}},
        {"<a>\n<b>", {"<a>", "<b>"}},
    };
    for (const auto& [texte, attendus] : cas) {
        SCOPED_TRACE(testing::PrintToString(texte));
        Fragments obtenus;
        for (TCurseurFragments curseur(texte); !curseur.fini();) {
            obtenus.push_back(curseur.suivant());
        }
        EXPECT_EQ(obtenus, attendus);
    }
}

// Any run of consecutive fragments of a text, kept in a TListeFragments, must come back
// exactly: empty fragments, empty lines and both line ends included.
TEST(ListeFragments, GivesBackEveryRunOfConsecutiveFragments) {
    const std::vector<std::string> morceaux = {"<", ">", "a", " ", "\n", "\r\n", "<b>", "><"};
    std::mt19937 hasard(12345);
    for (int essai = 0; essai < 2000; ++essai) {
        std::string texte;
        const int longueur = static_cast<int>(hasard() % 12);
        for (int i = 0; i < longueur; ++i) {
            texte += morceaux[hasard() % morceaux.size()];
        }
        Fragments tous;
        for (TCurseurFragments curseur(texte); !curseur.fini();) {
            tous.push_back(curseur.suivant());
        }
        for (std::size_t debut = 0; debut <= tous.size(); ++debut) {
            for (std::size_t fin = debut; fin <= tous.size(); ++fin) {
                TListeFragments liste;
                for (std::size_t i = debut; i < fin; ++i) {
                    liste.ajoute(tous[i]);
                }
                Fragments relus;
                for (const std::string_view fragment : liste) {
                    relus.push_back(fragment);
                }
                ASSERT_EQ(relus, Fragments(tous.begin() + debut, tous.begin() + fin))
                    << testing::PrintToString(texte) << " from " << debut << " to " << fin;
                ASSERT_EQ(liste.size(), fin - debut);
            }
        }
    }
}

} // namespace
