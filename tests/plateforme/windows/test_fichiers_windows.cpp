// How the platform layer meets Windows' own ways with files: its error codes, the names its
// programs cannot open, read-only files, files that another program holds or maps.
#include "plateforme/erreurs_systeme.h"
#include "plateforme/fichier_lu.h"
#include "plateforme/fichier_projete.h"
#include "plateforme/processus.h"
#include "plateforme/windows/systeme.h"
#include "rewrite/sortie.h"
#include "tests/support/fichiers.h"
#include "track/erreurs.h"
#include "track/lecture.h"
#include "track/texte_lu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A handle that another program would hold on the file `chemin`, sharing it as `partage` says.
std::unique_ptr<void, decltype(&::CloseHandle)> ouvertAilleurs(const std::filesystem::path& chemin,
                                                               DWORD acces, DWORD partage) {
    const HANDLE h =
        ::CreateFileW(chemin.c_str(), acces, partage, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE) << texteDe(chemin);
    return {h, &::CloseHandle};
}

bool lectureSeule(const std::filesystem::path& chemin) {
    const DWORD attributs = ::GetFileAttributesW(chemin.c_str());
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_READONLY) != 0;
}

void rendLectureSeule(const std::filesystem::path& chemin) {
    ASSERT_NE(::SetFileAttributesW(chemin.c_str(), FILE_ATTRIBUTE_READONLY), 0);
}

// The output `nom` written with the line `ligne`; its message, none on success.
std::optional<std::string> ecritSortie(const std::string& nom, std::string_view ligne,
                                       std::uint32_t droits = 0644) {
    const std::optional<TMessage> message =
        genereFichier(nom, droits, [&](TFichierSortie& fichier) {
            fichier.ecritLigne(ligne);
            return TSuite::poursuivre;
        });
    if (message && message->genre == TGenreMessage::information) {
        return std::nullopt;
    }
    return message ? message->texte : "no message";
}

std::string echecCreation(const std::string& nom, std::string_view cause) {
    return messageEchecCreation(nom, cause).texte;
}

// Windows' codes for the failures that Linux gives numbers to come to the same causes.
TEST(ErreursWindows, EachCodeComesToTheCauseOfTheSameFailureOnLinux) {
    using enum TCauseSysteme;
    const std::vector<std::pair<DWORD, TCauseSysteme>> cas = {
        {ERROR_FILE_NOT_FOUND, absent},
        {ERROR_PATH_NOT_FOUND, absent},
        {ERROR_INVALID_DRIVE, absent},
        {ERROR_BAD_NETPATH, absent},
        {ERROR_BAD_NET_NAME, absent},
        {ERROR_NOT_READY, absent},
        {ERROR_DIRECTORY, absent},
        {ERROR_ACCESS_DENIED, refuse},
        {ERROR_SHARING_VIOLATION, occupe},
        {ERROR_LOCK_VIOLATION, occupe},
        {ERROR_USER_MAPPED_FILE, occupe},
        {ERROR_WRITE_PROTECT, lectureSeule},
        {ERROR_DISK_FULL, disquePlein},
        {ERROR_HANDLE_DISK_FULL, disquePlein},
        {1295, disquePlein}, // ERROR_DISK_QUOTA_EXCEEDED
        {ERROR_FILE_TOO_LARGE, tropGrand},
        {ERROR_FILENAME_EXCED_RANGE, nomTropLong},
        {ERROR_INVALID_NAME, nomIntenable},
        {ERROR_BAD_PATHNAME, nomIntenable},
        {ERROR_GEN_FAILURE, autre},
        {ERROR_INVALID_PARAMETER, autre},
    };
    for (const auto& [code, attendue] : cas) {
        EXPECT_EQ(causeSysteme(numeroErreur(code)), attendue) << code;
    }
    EXPECT_EQ(numeroErreur(ERROR_FILE_EXISTS), EEXIST);
    EXPECT_EQ(numeroErreur(ERROR_ALREADY_EXISTS), EEXIST);
}

// Through a long path, as outputs are written, Windows would make these files, which its
// programs could neither open nor remove: nothing is made, and the message says why.
TEST(SortieWindows, ANameWindowsCannotHoldIsRefusedAndNothingIsMade) {
    const std::string nomImpossible =
        "Ce nom de fichier est impossible sous Windows et sur une carte FAT\u00A0: CON, PRN, AUX, "
        "NUL, COM1 à COM9 et LPT1 à LPT9 y désignent des périphériques, avec ou sans extension, "
        "et un nom ne peut ni contenir / \\ : * ? \" < > |, ni finir par un point ou une espace.";
    for (const std::string nom :
         {"CON.x_INV.gpx", "nul .old_DEP_12.gpx", "COM1.a_INV", "tour_INV.", "tour_INV.gpx "}) {
        const TDossierTemporaire dossier;
        const std::string chemin = "\\\\?\\" + texteDe(dossier.chemin()) + "\\" + nom;
        EXPECT_EQ(ecritSortie(chemin, "<gpx/>"), echecCreation(chemin, nomImpossible)) << nom;
        EXPECT_EQ(listeDossier(dossier.chemin()), "") << nom;
    }
}

// The folder ends at the last "\" or "/", or at a drive's ":" (its current folder).
TEST(SortieWindows, AnOutputGoesToTheFolderItsPathNamesInWindowsWays) {
    const TDossierTemporaire dossier;
    const std::string racine = texteDe(dossier.chemin());
    std::string barres = racine;
    std::ranges::replace(barres, '\\', '/');
    for (const auto& [chemin, nom] : std::vector<std::pair<std::string, std::string>>{
             {racine + "\\a_INV.gpx", "a_INV.gpx"}, {barres + "/b_INV.gpx", "b_INV.gpx"}}) {
        EXPECT_EQ(ecritSortie(chemin, "<gpx/>"), std::nullopt) << chemin;
        EXPECT_EQ(litFichier(dossier.chemin() / nom), "<gpx/>\r\n") << chemin;
    }
    const std::filesystem::path avant = std::filesystem::current_path();
    std::filesystem::current_path(dossier.chemin());
    const std::string lecteur = texteDe(dossier.chemin().root_name());
    EXPECT_EQ(ecritSortie(lecteur + "c_INV.gpx", "<gpx/>"), std::nullopt);
    std::filesystem::current_path(avant);
    EXPECT_EQ(listeDossier(dossier.chemin()), "a_INV.gpx b_INV.gpx c_INV.gpx");
}

// Windows would neither replace nor remove a read-only file: the output replaces one as it
// does on Linux, a read-only output (of a read-only track) replaces its own of an earlier run,
// and the read-only temporary of a failed output is removed all the same.
TEST(SortieWindows, ReadOnlyFilesAreReplacedAndRemovedAsOnLinux) {
    const TDossierTemporaire dossier;
    const std::filesystem::path sortie = dossier.chemin() / "tour_INV.gpx";
    ecritFichier(sortie, "avant");
    rendLectureSeule(sortie);
    EXPECT_EQ(ecritSortie(texteDe(sortie), "premier"), std::nullopt);
    EXPECT_EQ(litFichier(sortie), "premier\r\n");
    EXPECT_FALSE(lectureSeule(sortie));

    for (const std::string ligne : {"second", "troisieme"}) {
        EXPECT_EQ(ecritSortie(texteDe(sortie), ligne, 0444), std::nullopt);
        EXPECT_EQ(litFichier(sortie), ligne + "\r\n");
        EXPECT_TRUE(lectureSeule(sortie));
    }

    const std::filesystem::path dossierDuNom = dossier.chemin() / "boucle_DEP_1.gpx";
    std::filesystem::create_directory(dossierDuNom);
    EXPECT_EQ(ecritSortie(texteDe(dossierDuNom), "x", 0444),
              echecCreation(texteDe(dossierDuNom), "Un dossier porte déjà ce nom."));
    EXPECT_EQ(listeDossier(dossier.chemin()), "boucle_DEP_1.gpx tour_INV.gpx");
}

// A file open in another program cannot be replaced (even one that shares it for deletion):
// the message says so plainly, and the file keeps its bytes and its read-only attribute.
TEST(SortieWindows, AFileOpenInAnotherProgramIsSaidSoAndKeptAsItWas) {
    for (const DWORD partage :
         {DWORD{FILE_SHARE_READ}, DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE}}) {
        const TDossierTemporaire dossier;
        const std::filesystem::path sortie = dossier.chemin() / "tour_INV.gpx";
        ecritFichier(sortie, "avant");
        rendLectureSeule(sortie);
        const auto ailleurs = ouvertAilleurs(sortie, GENERIC_READ, partage);
        EXPECT_EQ(ecritSortie(texteDe(sortie), "apres"),
                  echecCreation(texteDe(sortie),
                                "Le fichier de ce nom est ouvert dans un autre programme, qui ne "
                                "permet pas de le remplacer\u00A0: fermez-le dans ce programme, "
                                "puis recommencez."))
            << partage;
        EXPECT_EQ(litFichier(sortie), "avant");
        EXPECT_TRUE(lectureSeule(sortie));
        EXPECT_EQ(listeDossier(dossier.chemin()), "tour_INV.gpx");
    }
}

// A track that another program holds for itself cannot be read, and a device's name opens the
// device, no file: each is said as such.
TEST(LectureWindows, AFileHeldElsewhereOrADeviceIsRefusedForWhatItIs) {
    const TDossierTemporaire dossier;
    const std::filesystem::path fichier = dossier.chemin() / "tour.gpx";
    ecritFichier(fichier, "<gpx><trkpt lat=\"1\" lon=\"2\"/></gpx>");
    const auto code = [](const std::string& chemin) {
        TSansSuivi recepteur;
        try {
            (void)lisDocument(chemin, recepteur);
        } catch (const EInOutError& echec) {
            return echec.code();
        }
        return 0;
    };
    {
        const auto ailleurs = ouvertAilleurs(fichier, GENERIC_READ | GENERIC_WRITE, 0);
        EXPECT_EQ(code(texteDe(fichier)), EBUSY);
    }
    EXPECT_EQ(code(texteDe(fichier)), 0);
    EXPECT_EQ(code("NUL"), erreurPasFichierOrdinaire);
}

// Windows maps no file (a view would keep every other program from cutting the file short or
// saving over it): a track read leaves its file free, and its text stays the version read.
TEST(ProjectionWindows, ATrackReadLeavesItsFileFreeToOtherPrograms) {
    const TDossierTemporaire dossier;
    const std::filesystem::path fichier = dossier.chemin() / "tour.gpx";
    const std::string octets(3 * 65536 + 17, 'g');
    ecritFichier(fichier, octets);
    EXPECT_FALSE(TFichierProjete::projette(0, octets.size()));
    TFichierLu lu(texteDe(fichier));
    const std::shared_ptr<const TTexteLu> texte = lu.lis();
    constexpr DWORD partage = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE vide = ::CreateFileW(fichier.c_str(), GENERIC_WRITE, partage, nullptr,
                                      TRUNCATE_EXISTING, 0, nullptr);
    EXPECT_NE(vide, INVALID_HANDLE_VALUE);
    ::CloseHandle(vide);
    const std::filesystem::path nouveau = dossier.chemin() / "nouveau.gpx";
    ecritFichier(nouveau, "<gpx/>");
    EXPECT_NE(::MoveFileExW(nouveau.c_str(), fichier.c_str(), MOVEFILE_REPLACE_EXISTING), 0);
    EXPECT_EQ(litFichier(fichier), "<gpx/>");
    EXPECT_EQ(texte->texte(), octets);
    EXPECT_NO_THROW(texte->verifieInchange());
}

// A temporary names its writer's boot, which must read the same all through the boot: read
// all through a second, in which a reading made of the clock and the time since the boot, each
// to the second, would move once.
TEST(ProcessusWindows, TheBootsInstantReadsTheSameAllThroughASecond) {
    const std::time_t premier = instantDemarrage();
    for (int i = 0; i < 42; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        EXPECT_EQ(instantDemarrage(), premier) << i;
    }
    EXPECT_EQ(ecrivainCourant()->demarrage, std::to_string(premier));
}

} // namespace
