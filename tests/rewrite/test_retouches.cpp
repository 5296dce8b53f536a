// Text written with retouches in place: what the new texts of names and turn instructions do to
// the lines around them.
#include "rewrite/sortie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The retouche of the first `ancien` of `texte` (from `depuis`).
TRetouche retouche(const std::string& texte, const std::string& ancien, std::string nouveau,
                   bool enLignes = true, std::size_t depuis = 0) {
    return {std::string_view(texte).substr(texte.find(ancien, depuis), ancien.size()),
            std::move(nouveau), enLignes};
}

std::string ecrit(const std::string& texte, const std::vector<TRetouche>& retouches) {
    TBlocLignes lignes;
    ecritLignes(lignes, TListeFragments(texte), retouches);
    return std::string(lignes.octets());
}

// The retouches view the text that the case points at.
struct CasRetouches {
    const char* nom;
    const std::string* texte;
    std::vector<TRetouche> retouches;
    std::string attendu;
};

TEST(Retouches, NewTextsTakeTheirPlaceInTheLinesAroundThem) {
    const std::string deux = "<gpx>\n <wpt a=\"1\"><name>x</name></wpt>\n <wpt a=\"2\">\n  "
                             "<name>y</name>\n </wpt>\n</gpx>\n";
    const std::string bloc = "<!-- debut\n  $turn$ TR; 1$\n  $turn$ TL; 5$\n fin -->\n<gpx/>\n";
    const std::string colles = "<a><b>1</b><b>2</b></a>";
    const std::string crlf = "<a>\r\n<b>1</b>\r\n<b>2</b>\r\n</a>";
    const std::vector<CasRetouches> cas = {
        {"no retouche: the lines as they are",
         &deux,
         {},
         "<gpx>\r\n <wpt a=\"1\">\r\n<name>x</name>\r\n</wpt>\r\n <wpt a=\"2\">\r\n  "
         "<name>y</name>\r\n </wpt>\r\n</gpx>\r\n"},
        // Two elements swapped: each keeps its own cut into lines, the indentation before it
        // and the line end after it are those of its new place.
        {"elements swapped",
         &deux,
         {retouche(deux, "<wpt a=\"1\"><name>x</name></wpt>",
                   "<wpt a=\"2\">\n  <name>y</name>\n </wpt>"),
          retouche(deux, "<wpt a=\"2\">\n  <name>y</name>\n </wpt>",
                   "<wpt a=\"1\"><name>x</name></wpt>")},
         "<gpx>\r\n <wpt a=\"2\">\r\n  <name>y</name>\r\n </wpt>\r\n <wpt a=\"1\">\r\n"
         "<name>x</name>\r\n</wpt>\r\n</gpx>\r\n"},
        // A value alone, within its line; written as it is, a new text holds its own tags.
        {"a value",
         &deux,
         {retouche(deux, ">x<", ">right<")},
         "<gpx>\r\n <wpt a=\"1\">\r\n<name>right</name>\r\n</wpt>\r\n <wpt a=\"2\">\r\n  "
         "<name>y</name>\r\n </wpt>\r\n</gpx>\r\n"},
        {"a text as it is",
         &colles,
         {retouche(colles, "1", "1<c/>", false)},
         "<a>\r\n<b>1<c/></b>\r\n<b>2</b>\r\n</a>\r\n"},
        // Left out, an element takes its line with it, and only its line.
        {"an element left out",
         &deux,
         {retouche(deux, "<wpt a=\"2\">\n  <name>y</name>\n </wpt>", "")},
         "<gpx>\r\n <wpt a=\"1\">\r\n<name>x</name>\r\n</wpt>\r\n</gpx>\r\n"},
        {"tags that touch",
         &colles,
         {retouche(colles, "<b>1</b>", "")},
         "<a>\r\n<b>2</b>\r\n</a>\r\n"},
        {"two in one line",
         &colles,
         {retouche(colles, "1", "10"), retouche(colles, "2", "20")},
         "<a>\r\n<b>10</b>\r\n<b>20</b>\r\n</a>\r\n"},
        // Lines that already end with CR LF go in one piece, a text within a line in place.
        {"within lines that end with CR LF",
         &crlf,
         {retouche(crlf, "2", "3", false)},
         "<a>\r\n<b>1</b>\r\n<b>3</b>\r\n</a>\r\n"},
        // Within a comment, the line ends go out as they came, a line left out with its own.
        {"entries of a comment",
         &bloc,
         {retouche(bloc, "$turn$ TR; 1$", "$turn$ TL; 1$", false),
          retouche(bloc, "  $turn$ TL; 5$\n", "", false)},
         "<!-- debut\n  $turn$ TL; 1$\n fin -->\r\n<gpx/>\r\n"},
        {"a comment left out",
         &bloc,
         {retouche(bloc, bloc.substr(0, bloc.find("-->") + 3), "")},
         "<gpx/>\r\n"},
    };
    for (const CasRetouches& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(ecrit(*c.texte, c.retouches), c.attendu);
    }
}

// A stretch takes only the retouches that stand wholly within it.
TEST(Retouches, AStretchTakesOnlyItsOwn) {
    const std::string texte = "<a>1</a>\n<b>2</b>\n<c>3</c>\n";
    const std::vector<TRetouche> retouches = {retouche(texte, "1", "x", false),
                                              retouche(texte, "</a>\n<b>", "y", false),
                                              retouche(texte, "3", "z", false)};
    const auto troncon = [&](std::size_t debut, std::size_t fin) {
        TBlocLignes lignes;
        ecritLignes(lignes, TListeFragments(texte, debut, fin), retouches);
        return std::string(lignes.octets());
    };
    EXPECT_EQ(troncon(0, 9), "<a>x</a>\r\n");
    EXPECT_EQ(troncon(9, texte.size()), "<b>2</b>\r\n<c>z</c>\r\n");
}

} // namespace
