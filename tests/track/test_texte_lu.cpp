#include "tests/support/fichiers.h"
#include "tests/support/trace_ecrite.h"
#include "track/lecture.h"
#include "track/structure.h"
#include "track/texte_lu.h"
#include "track/valeurs_point.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A track of some pages, so that a file cut short loses whole pages of its mapping.
std::string traceDePages() {
    std::string texte = "<gpx>\r\n<trk>\r\n<trkseg>\r\n";
    for (int i = 0; i < 2000; ++i) {
        texte += "<trkpt lat=\"45." + std::to_string(i) + "\" lon=\"5.7\">\r\n<ele>" +
                 std::to_string(i) + "</ele>\r\n</trkpt>\r\n";
    }
    return texte + "</trkseg>\r\n</trk>\r\n</gpx>\r\n";
}

// Every byte of the text, looked at once, as a writer would.
std::size_t somme(std::string_view texte) {
    std::size_t total = 0;
    for (const char octet : texte) {
        total += static_cast<unsigned char>(octet);
    }
    return total;
}

void raccourcit(const std::string& chemin, off_t taille) {
    ASSERT_EQ(::truncate(chemin.c_str(), taille), 0);
}

// How long `f` takes, in seconds.
double secondes(const std::function<void()>& f) {
    const auto debut = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// Enough points that a walk looking through the zeros past a cut again at each point would
// take seconds where the whole file's walk takes milliseconds.
constexpr int pointsLongueTrace = 100'000;

// Cuts the file to `taille` bytes when the read reaches its moment: as the file is opened, or
// as the n-th point is found.
class TCoupeEnLisant final : public TRecepteurLecture {
public:
    TCoupeEnLisant(std::string chemin, std::int32_t auPoint, off_t taille)
        : chemin_(std::move(chemin)), auPoint_(auPoint), taille_(taille) {}

    void debutLecture() override {
        if (auPoint_ == 0) {
            coupe();
        }
    }
    void pointTrouve(std::int32_t n) override {
        if (n == auPoint_) {
            coupe();
        }
    }

private:
    void coupe() const { raccourcit(chemin_, taille_); }

    std::string chemin_;
    std::int32_t auPoint_; // 0: as the file is opened
    off_t taille_;
};

// A file cut short under its mapped bytes: reading them does not end the program, the pages
// past its new end read as zeros, and the text says that it is no longer the file's.
TEST(TexteLu, AFileCutShortWhileMappedReadsAsZerosAndIsNoLongerWhole) {
    const TDossierTemporaire dossier;
    const std::string octets = traceDePages();
    ASSERT_GT(octets.size(), 4U * 4096U);
    const std::string chemin = dossier.ecrit("t.gpx", octets);
    TFichierLu fichier(chemin);
    const std::shared_ptr<const TTexteLu> texte = fichier.lis();
    EXPECT_NO_THROW(texte->verifieInchange());
    raccourcit(chemin, 100);
    const std::string_view vue = texte->texte();
    EXPECT_EQ(vue.size(), octets.size());
    EXPECT_LT(somme(vue), somme(octets));
    EXPECT_EQ(vue.back(), '\0');
    EXPECT_EQ(vue.substr(0, 100), std::string_view(octets).substr(0, 100));
    try {
        texte->verifieEntier();
        ADD_FAILURE() << "a text read past its file's end passed for whole";
    } catch (const EInOutError& echec) {
        EXPECT_EQ(echec.code(), erreurFichierChange);
    }
}

// A file cut short while it is read is refused, with the cause that it changed, at whatever
// moment the cut comes, and in no longer than the read of the whole file. Cut to its first
// byte, "<" and three NULs: still a file that changed, not one in UTF-32.
TEST(TexteLu, AFileCutShortWhileItIsReadIsRefusedAsSoonAsItIsRead) {
    const TDossierTemporaire dossier;
    const std::string octets = texteTrace(pointsLongueTrace);
    const std::string chemin = dossier.ecrit("t.gpx", octets);
    TSansSuivi sansSuivi;
    const double entiere = secondes([&] { (void)lisDocument(chemin, sansSuivi); });
    const auto moitie = static_cast<off_t>(octets.size() / 2);
    const std::vector<std::pair<std::int32_t, off_t>> cas = {{0, moitie},
                                                             {0, 1},
                                                             {1, moitie},
                                                             {pointsLongueTrace / 2, moitie},
                                                             {pointsLongueTrace, moitie}};
    for (const auto& [auPoint, taille] : cas) {
        SCOPED_TRACE("at point " + std::to_string(auPoint) + ", to " + std::to_string(taille));
        ecritFichier(chemin, octets);
        TCoupeEnLisant coupe(chemin, auPoint, taille);
        const double duree = secondes([&] {
            try {
                (void)lisDocument(chemin, coupe);
                ADD_FAILURE() << "a file cut short while read was read";
            } catch (const EInOutError& echec) {
                EXPECT_EQ(echec.code(), erreurFichierChange);
            } catch (const std::exception& autre) {
                ADD_FAILURE() << autre.what();
            }
        });
        EXPECT_LT(duree, 4 * entiere + 0.25);
    }
}

// A cut that comes once the points are found: the walk of the text around them, and the walks
// that the window, the outputs and the command line make over every point (each point's
// lines, its elevation), take no longer over a file cut to half than over the whole one.
// Past the cut, all zeros, nothing ends a search: each stretch between two points, and each
// point's opening tag, is looked through within itself alone.
TEST(TexteLu, EveryWalkOfAFileCutShortOnceReadTakesNoLongerThanOverTheWholeFile) {
    const std::vector<std::pair<const char*, std::function<void(const TDocument&)>>> cas = {
        {"the text around the points",
         [](const TDocument& document) {
             const TStructure structure =
                 analyseStructure(document.trace.texte, document.points.points);
             EXPECT_EQ(structure.segments.size(), 1U);
         }},
        {"every point's lines",
         [](const TDocument& document) {
             std::size_t lignes = 0;
             for (const TPoint& point : document.points.points) {
                 for (const std::string_view ligne : point.lignes()) {
                     lignes += ligne.empty() ? 0 : 1;
                 }
             }
             EXPECT_GT(lignes, 0U);
         }},
        {"every point's elevation",
         [](const TDocument& document) {
             std::size_t altitudes = 0;
             for (const TPoint& point : document.points.points) {
                 altitudes += altitude(point) ? 1 : 0;
             }
             EXPECT_GT(altitudes, 0U);
         }},
    };
    const std::string octets = texteTrace(pointsLongueTrace);
    for (const auto& [nom, parcours] : cas) {
        SCOPED_TRACE(nom);
        const TDossierTemporaire dossier;
        const std::string chemin = dossier.ecrit("t.gpx", octets);
        TSansSuivi recepteur;
        const TDocument document = lisDocument(chemin, recepteur);
        const double entiere = secondes([&] { parcours(document); });
        raccourcit(chemin, static_cast<off_t>(octets.size() / 2));
        EXPECT_LT(secondes([&] { parcours(document); }), 4 * entiere + 0.25);
        EXPECT_THROW(document.trace.proprietaire->verifieEntier(), EInOutError);
    }
}

// A file grown or written in place since it was read is no longer the one its document views;
// a file replaced under its name by another leaves the mapped one as it was.
TEST(TexteLu, KnowsWhetherTheFileChangedSinceItWasRead) {
    const std::string octets = traceDePages();
    struct Cas {
        const char* nom;
        void (*change)(const std::string& chemin);
        bool inchange;
    };
    const std::vector<Cas> cas = {
        {"left alone", [](const std::string&) {}, true},
        {"grown",
         [](const std::string& chemin) {
             const int fd = ::open(chemin.c_str(), O_WRONLY | O_APPEND);
             ASSERT_EQ(::write(fd, "<!-- -->", 8), 8);
             ::close(fd);
         },
         false},
        {"written in place, same size",
         [](const std::string& chemin) { ASSERT_TRUE(ecritEnPlace(chemin)); }, false},
        {"written in place, same size, its time of change set back",
         [](const std::string& chemin) { ASSERT_TRUE(reecritSansTrace(chemin)); }, false},
        {"replaced by another file of its name",
         [](const std::string& chemin) {
             ecritFichier(chemin + ".nouveau", "<gpx/>");
             ASSERT_EQ(::rename((chemin + ".nouveau").c_str(), chemin.c_str()), 0);
         },
         true},
        {"removed", [](const std::string& chemin) { ASSERT_EQ(::unlink(chemin.c_str()), 0); },
         true},
    };
    for (const auto& [nom, change, inchange] : cas) {
        SCOPED_TRACE(nom);
        const TDossierTemporaire dossier;
        const std::string chemin = dossier.ecrit("t.gpx", octets);
        TFichierLu fichier(chemin);
        const std::shared_ptr<const TTexteLu> texte = fichier.lis();
        change(chemin);
        if (inchange) {
            EXPECT_NO_THROW(texte->verifieInchange());
            EXPECT_EQ(texte->texte(), octets);
        } else {
            EXPECT_THROW(texte->verifieInchange(), EInOutError);
        }
    }
}

// Past the number of files the guard answers for, a file is read into memory of the
// program's own instead of mapped: the same document, and one that no change can reach.
TEST(TexteLu, ReadsTheFileWhereItCannotMapIt) {
    const TDossierTemporaire dossier;
    const std::string octets = traceDePages();
    const std::string chemin = dossier.ecrit("t.gpx", octets);
    std::vector<std::shared_ptr<TTexteLu>> projetes;
    for (int i = 0; i < 64; ++i) {
        projetes.push_back(TFichierLu(chemin).lis());
    }
    TSansSuivi recepteur;
    const TDocument document = lisDocument(chemin, recepteur);
    EXPECT_EQ(document.trace.texte, octets);
    EXPECT_EQ(document.points.points.size(), 2000U);
    EXPECT_EQ(document.points.points[1999].lat(), "45.1999");
    raccourcit(chemin, 0);
    EXPECT_NO_THROW(document.trace.proprietaire->verifieInchange());
    EXPECT_EQ(document.trace.texte, octets);
}

} // namespace
