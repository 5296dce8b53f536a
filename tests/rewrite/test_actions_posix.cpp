// The actions under what POSIX alone has: a file size limit (a full disk, played), the umask,
// files with no name, a file cut short under its mapping (Windows reads a copy), "\" as a
// character of a name, the error number of a quota.
#include "rewrite/actions.h"
#include "rewrite/sortie.h"
#include "tests/rewrite/banc_actions.h"
#include "tests/support/fichiers.h"
#include "tests/support/limite_taille.h"
#include "tests/support/trace_ecrite.h"
#include "track/lecture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(Actions, AFailureMidwayKeepsThePreviousFileAndLeavesNoTemporaryFile) {
    const TDossierTemporaire dossier;
    std::string grande = "<gpx><trk><trkseg>\n";
    for (int i = 0; i < 40000; ++i) {
        grande += "<trkpt lat=\"45.123456\" lon=\"5.123456\">\n<ele>100</ele>\n</trkpt>\n";
    }
    grande += "</trkseg></trk></gpx>\n";
    const std::string entree = dossier.ecrit("grande.gpx", grande);
    TSansSuivi recepteur;
    ASSERT_EQ(lireTrace(entree, recepteur), 40000);
    ecritFichier(dossier.dans("grande_INV.gpx"), "previous reversal");
    ecritFichier(dossier.dans("grande_DEP_7.gpx"), "previous loop");

    // A run's lots of points, about 250 kB each, are written by two threads, each lot by
    // whichever is free: the limits fall in two different lots.
    for (const rlim_t octets : {rlim_t{1} << 20, rlim_t{300} << 10}) {
        SCOPED_TRACE(octets);
        TMessage inversion;
        TMessage boucle;
        {
            const TLimiteTailleFichier limite(octets);
            inversion = inverseOrdre(entree, THeures::recalculer, listePoints, trace);
            boucle = changeOrigine(depart(entree, "7", 6), listePoints, trace);
        }
        const std::string tropGrand = "Le fichier dépasse la taille permise.";
        EXPECT_EQ(inversion, messageEchecCreation(dossier.dans("grande_INV.gpx"), tropGrand));
        EXPECT_EQ(boucle, messageEchecCreation(dossier.dans("grande_DEP_7.gpx"), tropGrand));
        EXPECT_EQ(litFichier(dossier.dans("grande_INV.gpx")), "previous reversal");
        EXPECT_EQ(litFichier(dossier.dans("grande_DEP_7.gpx")), "previous loop");
        EXPECT_EQ(listeDossier(dossier.chemin()), "grande.gpx grande_DEP_7.gpx grande_INV.gpx");
    }
}

// A file cut short once read: the pages past the cut read as zeros. Each output stops at once
// with the cause that the file changed, a change of start before it writes anything, a
// reversal at its first lot of points past the cut (one that went on would pass the size limit
// set here and give that cause instead), in no longer than the read took, and leaves nothing.
TEST(Actions, AnOutputOfAFileCutShortSinceItWasReadStopsAtOnce) {
    constexpr int points = 100'000;
    struct Cas {
        const char* nom;
        int index; // -1 reverses; otherwise the starting point, past the cut
        THeures heures;
    };
    const std::vector<Cas> cas = {
        {"reversal, times recomputed", -1, THeures::recalculer},
        {"reversal, times kept", -1, THeures::garder},
        {"reversal, times left out", -1, THeures::supprimer},
        {"change of start, times recomputed", points * 5 / 8, THeures::recalculer},
        {"change of start, times left out", points * 5 / 8, THeures::supprimer},
    };
    const std::string octets = texteTrace(points);
    const std::string change =
        "Le fichier lu a changé depuis sa lecture\u00A0: lisez-le de nouveau.";
    for (const auto& [nom, index, heures] : cas) {
        SCOPED_TRACE(nom);
        const TDossierTemporaire dossier;
        const std::string entree = dossier.ecrit("longue.gpx", octets);
        TSansSuivi recepteur;
        auto debut = std::chrono::steady_clock::now();
        ASSERT_EQ(lireTrace(entree, recepteur), points);
        const std::chrono::duration<double> lecture = std::chrono::steady_clock::now() - debut;
        ASSERT_EQ(::truncate(entree.c_str(), static_cast<off_t>(octets.size() / 2)), 0);
        TMessage message;
        debut = std::chrono::steady_clock::now();
        {
            const TLimiteTailleFichier limite(rlim_t{1} << 20);
            message = index < 0
                          ? inverseOrdre(entree, heures, listePoints, trace)
                          : changeOrigine(depart(entree, "x", index, heures), listePoints, trace);
        }
        const std::chrono::duration<double> sortie = std::chrono::steady_clock::now() - debut;
        const std::string nomSortie = index < 0 ? "longue_INV.gpx" : "longue_DEP_x.gpx";
        EXPECT_EQ(message, messageEchecCreation(dossier.dans(nomSortie), change));
        EXPECT_LT(sortie.count(), 4 * lecture.count() + 0.25);
        EXPECT_EQ(listeDossier(dossier.chemin()), "longue.gpx");
    }
}

TEST(Actions, OutputsGetTheInputsReadAndWriteBitsLimitedByTheUmask) {
    const std::vector<std::tuple<mode_t, mode_t, mode_t>> cas = {
        // input, umask, output
        {0600, 022, 0600}, {0644, 022, 0644}, {0664, 022, 0644},
        {0666, 002, 0664}, {0755, 022, 0644}, {0400, 022, 0400},
    };
    for (const auto& [entree, masque, sortie] : cas) {
        SCOPED_TRACE(std::to_string(entree) + " " + std::to_string(masque));
        const TDossierTemporaire dossier;
        const std::string chemin =
            dossier.ecrit("tour.gpx", litFichier(donnees / "trois-points.gpx"));
        std::filesystem::permissions(chemin, static_cast<std::filesystem::perms>(entree));
        TSansSuivi recepteur;
        (void)lireTrace(chemin, recepteur);
        const mode_t ancien = ::umask(masque);
        const TMessage inversion = inverseOrdre(chemin, THeures::garder, listePoints, trace);
        const TMessage boucle = changeOrigine(depart(chemin, "1", 0), listePoints, trace);
        ::umask(ancien);
        ASSERT_EQ(inversion.genre, TGenreMessage::information);
        ASSERT_EQ(boucle.genre, TGenreMessage::information);
        for (const char* nom : {"tour_INV.gpx", "tour_DEP_1.gpx"}) {
            EXPECT_EQ(
                static_cast<mode_t>(std::filesystem::status(dossier.chemin() / nom).permissions()),
                sortie)
                << nom;
        }
    }
}

TEST(Actions, WriteThroughAFileThatHasNoNameUntilItIsWhole) {
    const TDossierTemporaire dossier;
    const std::string entree = litFixture(dossier, "trois-points.gpx");
    std::string pendant;
    const std::optional<TMessage> message =
        genereFichier(dossier.dans("sortie.gpx"), 0644, [&](TFichierSortie& fichier) {
            fichier.ecritLigne("<gpx/>");
            pendant = listeDossier(dossier.chemin());
            return TSuite::poursuivre;
        });
    EXPECT_EQ(message->genre, TGenreMessage::information);
    EXPECT_EQ(pendant, "trois-points.gpx");
    EXPECT_EQ(listeDossier(dossier.chemin()), "sortie.gpx trois-points.gpx");
}

// The output goes in the folder of its path as the system cuts it: on Linux "\" is a character
// of a name, so a file "a\b.gpx" is one name in its folder, not a file "b.gpx" of a folder "a".
TEST(Actions, AnOutputGoesInTheFolderItsPathNames) {
    const TDossierTemporaire dossier;
    std::filesystem::create_directory(dossier.chemin() / "a");
    const std::string nom = (dossier.chemin() / "a\\b.gpx").string();
    const std::optional<TMessage> message = genereFichier(nom, 0644, [](TFichierSortie& fichier) {
        fichier.ecritLigne("<gpx/>");
        return TSuite::poursuivre;
    });
    EXPECT_EQ(message->genre, TGenreMessage::information);
    EXPECT_EQ(listeDossier(dossier.chemin()), "a a\\b.gpx");
    EXPECT_EQ(listeDossier(dossier.chemin() / "a"), "");
}

// A quota used up has an error number of its own on POSIX; Windows tells it as a full disk.
TEST(Messages, AQuotaUsedUpIsAFullDisk) {
    try {
        throw EInOutError("x", EDQUOT);
    } catch (const std::exception&) {
        EXPECT_EQ(causeEchecEcriture(), "Le disque est plein.");
    }
}

} // namespace
