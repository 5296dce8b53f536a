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

TEST(DecoupeLigne, CutsBetweenTagsAndKeepsTheInvariants) {
    const std::vector<CasDecoupe> cas = {
        {"", {""}},
        {"no tag at all", {"no tag at all"}},
        {"><", {">", "<"}},
        {"<a><b>", {"<a>", "<b>"}},
        {"<a> <b>", {"<a>", " <b>"}},
        {"<a> \t <b> x <c>", {"<a>", " \t <b> x <c>"}},
        {"   <a><b/><c>", {"   <a>", "<b/>", "<c>"}},
        {"<ele>12</ele><time>t</time>", {"<ele>12</ele>", "<time>t</time>"}},
        {"<a>><b>", {"<a>>", "<b>"}},
        {"<a><<b>", {"<a>", "<<b>"}},
        {"<a> ", {"<a> "}},
        {R"(<x v="1><2"/>)", {R"(<x v="1>)", R"(<2"/>)"}},
        {"text<a>tail", {"text<a>tail"}},
        {std::string("<a>\0<b>", 7), {std::string_view("<a>\0<b>", 7)}},
        // Nothing inside a comment or a CDATA section is cut; tags around a comment are.
        {"<!-- a><b --><c> <!--x--> <d>", {"<!-- a><b -->", "<c>", " <!--x-->", " <d>"}},
        {"<name><![CDATA[<b>x</b>]]></name><e>", {"<name><![CDATA[<b>x</b>]]></name>", "<e>"}},
        {"<d> <![CDATA[a]]> </d>", {"<d> <![CDATA[a]]> </d>"}},
        {"<d><![CDATA[never closed ]]<a><b>", {"<d><![CDATA[never closed ]]<a><b>"}},
        {"<a><!-- never closed --<a><b>", {"<a>", "<!-- never closed --<a><b>"}},
        {"<!DOCTYPE x><a>", {"<!DOCTYPE x>", "<a>"}},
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
                EXPECT_EQ(fragments[i][fragments[i].find_first_not_of(" \t")], '<');
            }
        }
        EXPECT_EQ(rejoint, ligne);
    }
}

TEST(DecoupeLigne, AFileOnOneLineGivesTheFragmentsOfTheFileWithOneTagPerLine) {
    const std::string unParLigne =
        "<gpx>\n<trk>\n<trkpt lat=\"1\">\n<ele>3</ele>\n</trkpt>\n</trk>";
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

TEST(CurseurFragments, CutsLinesAtLineFeedsCarriageReturnsOrBoth) {
    const std::vector<CasCurseur> cas = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r", {"a"}},
        {"a\n\n", {"a", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r\rb\n\rc", {"a", "", "b", "", "c"}},
        {"solid red\rtwo line widths", {"solid red", "two line widths"}},
        {"  <a><b>\r\n <c>", {"  <a>", "<b>", " <c>"}},
        {"<a>\n<b>", {"<a>", "<b>"}},
        {"<a>\n <b>", {"<a>", " <b>"}},
        // A section runs over line ends, which stay in its fragment as they came.
        {"<d><![CDATA[a\r\n<b>\rc]]></d>\n<e>", {"<d><![CDATA[a\r\n<b>\rc]]></d>", "<e>"}},
        {"<!-- <trkpt>\n</trkpt> -->\r<e>", {"<!-- <trkpt>\n</trkpt> -->", "<e>"}},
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
    const std::vector<std::string> morceaux = {"<",    ">",   "a",   " ",        "\n",
                                               "\r\n", "\r",  "<b>", "><",       "<!--",
                                               "-->",  "]]>", "\t<", "<![CDATA["};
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
