#include "track/commun.h"

#include <gtest/gtest.h>

#include <optional>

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
        // An element whose end tag directly follows its start tag stays whole.
        {"<sat></sat><hr a=\"1\"></hr><g:x></g:x>",
         {"<sat></sat>", "<hr a=\"1\"></hr>", "<g:x></g:x>"}},
        {"<a></b><ab></a><a/></a><a> </a></a>",
         {"<a>", "</b>", "<ab>", "</a>", "<a/>", "</a>", "<a>", " </a>", "</a>"}},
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

// Any run of consecutive fragments of a text, with the line end of its last one, comes back
// whole from a TListeFragments: empty fragments, blank ones, empty lines and both line ends
// included.
TEST(ListeFragments, GivesBackEveryRunOfConsecutiveFragments) {
    const std::vector<std::string> morceaux = {"<",    ">",   "a",   " ",         "\n",
                                               "\r\n", "\r",  "<b>", "><",        "<!--",
                                               "-->",  "]]>", "\t<", "<![CDATA[", "</b>"};
    std::mt19937 hasard(12345);
    for (int essai = 0; essai < 2000; ++essai) {
        std::string texte;
        const int longueur = static_cast<int>(hasard() % 12);
        for (int i = 0; i < longueur; ++i) {
            texte += morceaux[hasard() % morceaux.size()];
        }
        Fragments tous;
        std::vector<std::size_t> debuts;
        TCurseurFragments curseur(texte);
        while (!curseur.fini()) {
            debuts.push_back(curseur.position());
            tous.push_back(curseur.suivant());
        }
        debuts.push_back(texte.size());
        for (std::size_t debut = 0; debut <= tous.size(); ++debut) {
            for (std::size_t fin = debut; fin <= tous.size(); ++fin) {
                Fragments relus;
                for (const std::string_view fragment :
                     TListeFragments(texte, debuts[debut], debuts[fin])) {
                    relus.push_back(fragment);
                }
                ASSERT_EQ(relus, Fragments(tous.begin() + debut, tous.begin() + fin))
                    << testing::PrintToString(texte) << " from " << debut << " to " << fin;
            }
        }
    }
}

// Where a stretch's pieces stand in the text with CR LF after each, the one view given for them
// is what the pieces give, each followed by CR LF: over any bounds in random texts (long enough
// that the view is looked through sixteen bytes at a time), cut either way.
TEST(ListeFragments, InOnePieceIsWhatThePiecesGiveEachWithCrLf) {
    const std::vector<std::string> morceaux = {" ",  "\t", "\r\n", "\r\n", "\r\n", "\r",
                                               "\n", "a",  "<b>",  "</b>", "<c>1", "  <c>1</c>"};
    std::mt19937 hasard(2024);
    int entiers = 0;
    for (int essai = 0; essai < 10000; ++essai) {
        std::string texte;
        const int longueur = static_cast<int>(hasard() % 24);
        for (int i = 0; i < longueur; ++i) {
            texte += morceaux[hasard() % morceaux.size()];
        }
        texte += "<z>";
        // Most often up to a tag, as a record's lines or the blanks between two records end.
        const std::size_t debut = hasard() % texte.size();
        std::size_t fin = debut + hasard() % (texte.size() - debut + 1);
        if (hasard() % 4 != 0) {
            fin = std::min(texte.find('<', fin), texte.size());
        }
        for (const TDecoupe decoupe : {TDecoupe::fragments, TDecoupe::lignes}) {
            const TListeFragments liste(texte, debut, fin, decoupe);
            const std::optional<std::string_view> morceau = liste.enUnMorceau();
            if (!morceau) {
                continue;
            }
            ++entiers;
            std::string attendu;
            for (const std::string_view piece : liste) {
                attendu += std::string(piece) + "\r\n";
            }
            ASSERT_EQ(std::string(*morceau), attendu)
                << testing::PrintToString(texte) << " from " << debut << " to " << fin;
        }
    }
    EXPECT_GT(entiers, 800); // the cases where it gives one are not left untried
    // A record as most files write it.
    const std::string point = "<trkpt lat=\"1\" lon=\"2\">\r\n    <ele>3</ele>\r\n"
                              "    <time>t</time>\r\n  </trkpt>";
    EXPECT_EQ(TListeFragments(point, point.find('>') + 1, point.rfind('<'), TDecoupe::lignes)
                  .enUnMorceau(),
              "    <ele>3</ele>\r\n    <time>t</time>\r\n");
}

struct CasEtendue {
    std::string texte; // "[" and "]" mark the bounds; they are taken out
    Fragments attendus;
};

// A bound inside a fragment leaves a piece on each side; a piece of blanks alone is dropped.
TEST(ListeFragments, APieceCutByABoundCountsOnlyWhenItHoldsMoreThanBlanks) {
    const std::vector<CasEtendue> cas = {
        {"<a>[\n  <b>\n  ]<c>", {"  <b>"}},
        {"<a>[\n\n]<c>", {""}},
        {"<a>[ x ]<c>", {" x "}},
        {"<a>[  <b>  ]<c>", {"  <b>"}},
        {"<a>[<b>x]<c>", {"<b>x"}},
        {"[\n<a>]", {"", "<a>"}},
        {"<a>[<!-- c --> ]<c>", {"<!-- c -->"}},
        {"<a>[]<c>", {}},
    };
    for (const auto& [marque, attendus] : cas) {
        SCOPED_TRACE(marque);
        std::string texte = marque;
        const std::size_t debut = texte.find('[');
        texte.erase(debut, 1);
        const std::size_t fin = texte.find(']');
        texte.erase(fin, 1);
        Fragments obtenus;
        for (const std::string_view fragment : TListeFragments(texte, debut, fin)) {
            obtenus.push_back(fragment);
        }
        EXPECT_EQ(obtenus, attendus);
    }
}

} // namespace
