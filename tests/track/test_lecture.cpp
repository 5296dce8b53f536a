#include "tests/support/fichiers.h"
#include "tests/support/fichiers_speciaux.h"
#include "track/lecture.h"
#include "track/texte_lu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int debut = -1; // stands for debutLecture among the recorded reports

class TEnregistreur : public TRecepteurLecture {
public:
    void debutLecture() override { rapports.push_back(debut); }
    void pointTrouve(std::int32_t n) override { rapports.push_back(n); }
    std::vector<int> rapports;
};

std::string decrit(const TListeFragments& fragments) {
    std::string texte = "[";
    bool premier = true;
    for (const std::string_view fragment : fragments) {
        texte += (premier ? "" : "|") + std::string(fragment);
        premier = false;
    }
    return texte + "]";
}

// The current document, one line per part.
std::string decritDocument() {
    if (!listePoints || !trace) {
        return "none";
    }
    std::string texte = "entete" + decrit(trace->entete) + "\n";
    for (const TPoint& point : listePoints->points) {
        texte += "pt " + std::string(point.lat()) + " " + std::string(point.lon()) + " " +
                 point.nom() + decrit(point.lignes()) + "\n";
    }
    return texte + "pied" + decrit(trace->pied);
}

std::string lit(const std::string& octets, std::int32_t* nombre = nullptr) {
    const TDossierTemporaire dossier;
    TEnregistreur recepteur;
    const std::int32_t lus = lireTrace(dossier.ecrit("t.gpx", octets), recepteur);
    if (nombre != nullptr) {
        *nombre = lus;
    }
    return decritDocument();
}

const std::string fixture = std::string(DONNEES_TEST) + "/trois-points.gpx";

TEST(LireTrace, ReadsHeaderPointsAndFooterWithReportsInOrder) {
    TEnregistreur recepteur;
    EXPECT_EQ(lireTrace(fixture, recepteur), 3);
    EXPECT_EQ(recepteur.rapports, (std::vector<int>{debut, 1, 2, 3}));
    EXPECT_EQ(listePoints->points.size(), 3U);
    EXPECT_EQ(decritDocument(),
              "entete[<?xml version=\"1.0\" encoding=\"UTF-8\"?>|<gpx version=\"1.1\" "
              "creator=\"Vireloup tests\">|  <metadata>|    <bounds minlat=\"45.1\" minlon=\"5.7\" "
              "maxlat=\"45.3\" maxlon=\"5.9\"/>|  </metadata>|  <trk>|    <name>Tour du "
              "lac</name>|    <trkseg>]\n"
              "pt 45.1000 5.7000 1[        <ele>210.5</ele>|        "
              "<time>2024-06-01T08:00:00Z</time>]\n"
              "pt 45.2000 5.8000 Col[        <ele>230.0</ele>|        "
              "<time>2024-06-01T08:10:00Z</time>|        <name>Col</name>]\n"
              "pt 45.3000 5.9000 3[        <ele>215.25</ele>|        "
              "<time>2024-06-01T08:20:00Z</time>]\n"
              "pied[    </trkseg>|  </trk>|</gpx>]");
}

TEST(LireTrace, LineFeedsAloneAndASingleLineGiveTheSameDocument) {
    const std::string crlf = litFichier(fixture);
    std::string lf = crlf;
    std::erase(lf, '\r');
    std::string uneLigne;
    for (TCurseurFragments curseur(crlf); !curseur.fini();) {
        const std::string_view ligne = curseur.suivant();
        uneLigne += ligne.substr(ligne.find_first_not_of(' '));
    }
    std::string sansRetrait = lit(crlf);
    EXPECT_EQ(lit(lf), sansRetrait);
    for (std::size_t p; (p = sansRetrait.find("  ")) != std::string::npos;) {
        sansRetrait.erase(p, 1);
    }
    for (const std::string marque : {"[ ", "| "}) {
        for (std::size_t p; (p = sansRetrait.find(marque)) != std::string::npos;) {
            sansRetrait.erase(p + 1, 1);
        }
    }
    EXPECT_EQ(lit(uneLigne), sansRetrait);
}

struct CasLecture {
    const char* nom;
    std::string octets;
    std::string document;
};

const std::string P = R"(<trkpt lat="1" lon="2">)";

TEST(LireTrace, FollowsTheInputRuleAndTheFragmentRules) {
    using namespace std::string_literals;
    const std::vector<CasLecture> cas = {
        {"lone CRs end lines", "<a>\r" + P + "\r <ele>1</ele>\r</trkpt>\r</a>",
         "entete[<a>]\npt 1 2 1[ <ele>1</ele>]\npied[</a>]"},
        {"a CR before CR LF ends a line of its own", "<a>\r\r\n" + P + "\n</trkpt>",
         "entete[<a>|]\npt 1 2 1[]\npied[]"},
        {"Ctrl-Z at a line start ends the input", P + "\n</trkpt>\n</a>\n\x1A<b>\n<c>",
         "entete[]\npt 1 2 1[]\npied[</a>]"},
        {"Ctrl-Z inside a line ends it", P + "\n</trkpt>\n</trk>\x1A</a>",
         "entete[]\npt 1 2 1[]\npied[</trk>]"},
        {"points after a Ctrl-Z are not read", P + "</trkpt>\n\x1A" + P + "</trkpt>",
         "entete[]\npt 1 2 1[]\npied[]"},
        {"what follows a Ctrl-Z need not make a document", P + "</trkpt>\x1A" + P + "<ele>",
         "entete[]\npt 1 2 1[]\npied[]"},
        {"the first of two Ctrl-Z ends the input",
         P + "</trkpt>\n<a>\x1A</a>\n" + P + "</trkpt>\x1A" + P + "</trkpt>",
         "entete[]\npt 1 2 1[]\npied[<a>]"},
        {"a document that fails up to its end reads up to its Ctrl-Z",
         P + "</trkpt>\x1A<b>\x1A" + P + "<ele>", "entete[]\npt 1 2 1[]\npied[]"},
        {"NUL bytes belong to their line", P + "\n<name>a\0b</name>\n</trkpt>"s,
         "entete[]\npt 1 2 a\0b[<name>a\0b</name>]\npied[]"s},
        {"a byte-order mark stays", "\xEF\xBB\xBF<?xml?>\n" + P + "</trkpt>",
         "entete[\xEF\xBB\xBF<?xml?>]\npt 1 2 1[]\npied[]"},
        {"two line ends give an empty line", P + "\n\n  \n</trkpt>\n</a>\n\n",
         "entete[]\npt 1 2 1[|  ]\npied[</a>|]"},
        {"tags between segments are dropped",
         "<trkseg>\n" + P + "</trkpt></trkseg>\n<trkseg>" + P + "</trkpt>\n</trkseg>",
         "entete[<trkseg>]\npt 1 2 1[]\npt 1 2 2[]\npied[</trkseg>]"},
        {"a segment tag before the opening tag, with a blank, stays in the header",
         "<a>\n<trkseg> " + P + "\n</trkpt>", "entete[<a>|<trkseg>]\npt 1 2 1[]\npied[]"},
        {"points separated by blanks on one line",
         "<trkseg> <trkpt lat=\"1\" lon=\"2\"/> <trkpt lat=\"3\" lon=\"4\"/>\t" + P +
             " <ele>5</ele> </trkpt> </trkseg>",
         "entete[<trkseg>]\npt 1 2 1[]\npt 3 4 2[]\npt 1 2 3[ <ele>5</ele>]\npied[ </trkseg>]"},
        {"text between points in one fragment hides none of them",
         P + "</trkpt>x" + P + "y</trkpt>z<trkpt lat='5' lon='6'/>",
         "entete[]\npt 1 2 1[]\npt 1 2 2[y]\npt 5 6 3[]\npied[]"},
        {"commented-out points and names are not read",
         "<!-- " + P + "\n</trkpt> -->\n" + P + "\n<!-- <name>X</name> -->\n</trkpt>",
         "entete[<!-- " + P + "\n</trkpt> -->]\npt 1 2 1[<!-- <name>X</name> -->]\npied[]"},
        {"a CDATA section is one line, its tags are text",
         P + "\n<desc><![CDATA[<b>\n</trkpt>]]></desc>\n</trkpt>",
         "entete[]\npt 1 2 1[<desc><![CDATA[<b>\n</trkpt>]]></desc>]\npied[]"},
        {"prefixed points",
         "<g:trk><g:trkpt lat=\"1\" lon=\"2\"><g:ele>3</g:ele></g:trkpt></g:trk>",
         "entete[<g:trk>]\npt 1 2 1[<g:ele>3</g:ele>]\npied[</g:trk>]"},
        {"prefixed points beside a point in a comment or a CDATA section",
         "<!-- <trkpt lat=\"9\" lon=\"9\"/> --><g:trkpt lat=\"1\" lon=\"2\"/>\n"
         "<desc><![CDATA[<trkpt]]></desc><g:trkpt lat=\"3\" lon=\"4\"/>",
         "entete[<!-- <trkpt lat=\"9\" lon=\"9\"/> -->]\npt 1 2 1[]\npt 3 4 2[]\npied[]"},
        {"route points when there is no track point",
         "<!-- <trkpt> --><rte><rtept lat=\"1\" lon=\"2\"><name>A</name></rtept></rte>",
         "entete[<!-- <trkpt> -->|<rte>]\npt 1 2 A[<name>A</name>]\npied[</rte>]"},
        {"a stray closing tag does not pull the last point into the footer",
         P + "\n</trkpt>\n</trkpt>\n" + P + "\n<ele>2</ele>\n</trkpt>\n</gpx>",
         "entete[]\npt 1 2 1[]\npt 1 2 2[<ele>2</ele>]\npied[</gpx>]"},
        {"a self-closing point has no inner line",
         "<a>\n<trkpt lat=\"3\" lon=\"4\"/>\n" + P + "\n<ele>5</ele>\n</trkpt>\n</a>",
         "entete[<a>]\npt 3 4 1[]\npt 1 2 2[<ele>5</ele>]\npied[</a>]"},
        {"a lone self-closing point is a track", "<trkpt lat=\"3\" lon=\"4\" />",
         "entete[]\npt 3 4 1[]\npied[]"},
        {"an opening tag wrapped over several lines keeps its coordinates",
         "<trkpt\n  lat=\"1\"\r\n  lon=\"2\">\n<ele>3</ele>\n</trkpt>\n<trkpt lat=\"4\"\n "
         "lon=\"5\"/>",
         "entete[]\npt 1 2 1[<ele>3</ele>]\npt 4 5 2[]\npied[]"},
        {"an element whose name begins with the points' is no point",
         "<trkptCount>2</trkptCount>\n" + P + "\n<trkpts/>\n</trkpt>\n<trkptx/>",
         "entete[<trkptCount>2</trkptCount>]\npt 1 2 1[<trkpts/>]\npied[<trkptx/>]"},
        {"a closing tag with blanks before its chevron",
         P + "<ele>1</ele></trkpt >\n" + P + "</trkpt\n>x",
         "entete[]\npt 1 2 1[<ele>1</ele>]\npt 1 2 2[]\npied[x]"},
        {"a chevron in a value does not end the opening tag",
         "<trkpt note=\"a>b\" lat=\"1\" lon=\"2\" x='>'><ele>3</ele></trkpt>",
         "entete[]\npt 1 2 1[<ele>3</ele>]\npied[]"},
        {"processing instructions and a document type hold no point",
         "<!DOCTYPE gpx [<!ENTITY e \"" + P + "\">]>\n<?x " + P + " ?>\n" + P +
             "<?x </trkpt> ?></trkpt>",
         "entete[<!DOCTYPE gpx [<!ENTITY e \"" + P + "\">]>|<?x " + P +
             " ?>]\npt 1 2 1[<?x </trkpt> ?>]\npied[]"},
        {"a point within a point is part of its record",
         P + "<extensions>" + P + "</trkpt></extensions></trkpt>\n" + P + "</trkpt>",
         "entete[]\npt 1 2 1[<extensions>|" + P + "</trkpt>|</extensions>]\npt 1 2 2[]\npied[]"},
        {"opening and closing tags in one fragment make a whole point",
         P + " <ele>5</ele> <name>X</name> </trkpt>\n" + P + " </trkpt>\n" + P + "x</trkpt>",
         "entete[]\npt 1 2 X[ <ele>5</ele>| <name>X</name>]\npt 1 2 2[]\npt 1 2 3[x]\npied[]"},
    };
    for (const auto& [nom, octets, document] : cas) {
        SCOPED_TRACE(nom);
        std::int32_t nombre = 0;
        EXPECT_EQ(lit(octets, &nombre), document);
        EXPECT_EQ(static_cast<std::size_t>(nombre), listePoints->points.size());
    }
}

// The pieces of the fragments of `texte` that fall between `depuis` and `fin`, those of blanks
// alone that a bound cuts out of their fragment left out.
std::vector<std::string_view> morceauxEntre(std::string_view texte, std::size_t depuis,
                                            std::size_t fin) {
    std::vector<std::string_view> morceaux;
    for (TCurseurFragments curseur(texte); !curseur.fini();) {
        const std::size_t a = curseur.position();
        const std::size_t b = a + curseur.suivant().size();
        if (b < depuis || a >= fin) {
            continue;
        }
        const std::size_t de = std::max(a, depuis);
        const std::string_view morceau = texte.substr(de, std::min(b, fin) - de);
        if ((a < depuis || b > fin) && morceau.find_first_not_of(" \t") == std::string_view::npos) {
            continue;
        }
        morceaux.push_back(morceau);
    }
    return morceaux;
}

// The reader cuts a point's inner lines at line ends alone where it finds nothing else that
// would cut them: whatever the record holds, its lines are the pieces of the text's fragments
// that fall inside it.
TEST(LireTrace, APointsLinesAreTheFragmentsOfItsRecord) {
    const std::vector<std::string> morceaux = {"<e>",
                                               "</e>",
                                               "x",
                                               " ",
                                               "\t",
                                               "\n",
                                               "\r\n",
                                               "\r",
                                               ">",
                                               "<",
                                               "<!-- c -->",
                                               "<e></e>",
                                               "<![CDATA[d]]>",
                                               "<e/>",
                                               "<name>n</name>"};
    std::mt19937 hasard(2024);
    const TDossierTemporaire dossier;
    for (int essai = 0; essai < 400; ++essai) {
        std::string interieur;
        for (auto n = hasard() % 10; n > 0; --n) {
            interieur += morceaux[hasard() % morceaux.size()];
        }
        const std::string texte =
            "<trk>\n  <trkpt lat=\"1\" lon=\"2\">" + interieur + "</trkpt>\n</trk>";
        TSansSuivi suivi;
        ASSERT_EQ(lireTrace(dossier.ecrit("t.gpx", texte), suivi), 1);
        const std::string_view lu = listePoints->texte->texte();
        const TListeFragments lignes = listePoints->points[0].lignes();
        const auto debutLignes = static_cast<std::size_t>(lignes.texte().data() - lu.data());
        std::vector<std::string_view> obtenues;
        for (const std::string_view ligne : lignes) {
            obtenues.push_back(ligne);
        }
        ASSERT_EQ(obtenues, morceauxEntre(lu, debutLignes, debutLignes + lignes.texte().size()))
            << testing::PrintToString(texte);
    }
}

struct CasEchec {
    const char* nom;
    std::string chemin;
    bool lectureFichier; // true: the failure is a file operation
    std::vector<int> rapports;
};

TEST(LireTrace, EveryFailureLeavesTheCurrentDocumentAsItWas) {
    const TDossierTemporaire dossier;
    const auto fichier = [&](const char* nom, std::string_view octets) {
        return dossier.ecrit(nom, octets);
    };
    // Refused from its size, before a byte is read: reading it would take 4 GiB.
    const std::string tropGrand = fichier("grand.gpx", "<trkpt lat=\"1\" lon=\"2\"/>");
    std::filesystem::resize_file(tropGrand, tailleMaximale + 1);
    std::vector<CasEchec> cas = {
        {"missing file", dossier.dans("absent.gpx"), true, {}},
        {"empty path", "", true, {}},
        {"folder", texteDe(dossier.chemin()), true, {}},
        {"NUL in the path", fixture + std::string(1, '\0') + "x", true, {}},
        {"sparse file over the size limit", tropGrand, false, {}},
        {"empty file", fichier("vide.gpx", ""), false, {debut}},
        {"blank lines", fichier("blanc.gpx", "\r\n  \r\n\n"), false, {debut}},
        {"no track point",
         fichier("wpt.gpx", "<gpx>\n<wpt lat=\"1\" lon=\"2\"/>\n</gpx>"),
         false,
         {debut}},
        {"opening tag never ended",
         fichier("coupe.gpx", "<a>\n<trkpt lat=\"1\"\n lon=\"2\""),
         false,
         {debut, 1}},
        {"a Ctrl-Z inside the only point",
         fichier("ctrlz.gpx", P + "\n\x1A</trkpt>"),
         false,
         {debut, 1, 1}},
        {"last point never closed",
         fichier("ouvert.gpx", P + "\n</trkpt>\n" + P + "\n<ele>1</ele>\n</trkseg>"),
         false,
         {debut, 1, 2}},
    };
    const TFichiersSpeciaux speciaux(dossier.chemin());
    for (const auto& [nom, chemin, lectureCommencee] : speciaux.cas()) {
        cas.push_back({nom.c_str(), chemin, true,
                       lectureCommencee ? std::vector{debut} : std::vector<int>{}});
    }
    for (const bool avecDocument : {false, true}) {
        for (const auto& [nom, chemin, lectureFichier, rapports] : cas) {
            SCOPED_TRACE(std::string(nom) + (avecDocument ? " after a read" : " before any read"));
            listePoints.reset();
            trace.reset();
            if (avecDocument) {
                TEnregistreur silencieux;
                (void)lireTrace(fixture, silencieux);
            }
            const std::string avant = decritDocument();
            TEnregistreur recepteur;
            if (lectureFichier) {
                EXPECT_THROW((void)lireTrace(chemin, recepteur), EInOutError);
            } else {
                EXPECT_THROW((void)lireTrace(chemin, recepteur), ETraceInvalide);
            }
            EXPECT_EQ(recepteur.rapports, rapports);
            EXPECT_EQ(decritDocument(), avant);
        }
    }
}

TEST(LireTrace, ReadsPathsOfAnyLength) {
    const TDossierTemporaire dossier;
    auto chemin = dossier.chemin();
    for (int i = 0; i < 6; ++i) {
        chemin /= std::string(60, static_cast<char>('a' + i));
    }
    std::filesystem::create_directories(chemin);
    chemin /= "trace.gpx";
    ecritFichier(chemin, litFichier(fixture));
    ASSERT_GT(chemin.string().size(), 400U);
    TEnregistreur recepteur;
    EXPECT_EQ(lireTrace(chemin.string(), recepteur), 3);
}

} // namespace
