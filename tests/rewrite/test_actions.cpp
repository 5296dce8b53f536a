#include "rewrite/actions.h"
#include "rewrite/nom_sortie.h"
#include "rewrite/sortie.h"
#include "tests/rewrite/banc_actions.h"
#include "tests/support/descripteurs.h"
#include "tests/support/fichiers.h"
#include "tests/support/trace_ecrite.h"
#include "track/lecture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

struct CasSortie {
    std::string fixture;
    // -1 reverses; otherwise the starting index, its label, then the two options
    int index;
    std::string libelle;
    THeures heures;
    bool supprimeBounds;
    // The expected output under "attendu", named as it must be written, in a folder of its own
    // when it has recomputed times.
    std::filesystem::path attendu;
    bool inverse = false; // a new start the other way
};

TEST(Actions, WriteTheExpectedFileByteForByte) {
    const THeures supprimer = THeures::supprimer;
    const THeures garder = THeures::garder;
    const THeures recalculer = THeures::recalculer;
    const std::vector<CasSortie> cas = {
        {"un-point-lf.gpx", 0, "1", supprimer, true, "un-point-lf_DEP_1.gpx"},
        {"un-point-lf.gpx", -1, "", garder, false, "un-point-lf_INV.gpx"},
        {"un-point-lf.gpx", -1, "", recalculer, false, "un-point-lf_INV.gpx"},
        {"trois-points.gpx", 0, "1", supprimer, true, "trois-points_DEP_1.gpx"},
        {"trois-points.gpx", 1, "Col", garder, false, "trois-points_DEP_Col.gpx"},
        {"trois-points.gpx", 1, "Col", recalculer, false,
         "heures-recalculees/trois-points_DEP_Col.gpx"},
        {"trois-points.gpx", 1, "Col", supprimer, true, "trois-points_DEP_Col_INV.gpx", true},
        {"trois-points.gpx", 1, "Col", recalculer, false,
         "heures-recalculees/trois-points_DEP_Col_INV.gpx", true},
        {"trois-points.gpx", 2, "3", supprimer, false, "trois-points_DEP_3.gpx"},
        {"trois-points.gpx", -1, "", garder, true, "trois-points_INV.gpx"},
        {"trois-points.gpx", -1, "", recalculer, true, "heures-recalculees/trois-points_INV.gpx"},
        {"bounds-bloc.gpx", 0, "1", supprimer, false, "bounds-bloc_DEP_1.gpx"},
        {"bounds-ouvert.gpx", 1, "2", supprimer, true, "bounds-ouvert_DEP_2.gpx"},
        // A start in the second track: the first one is written as it was, times included.
        {"deux-traces.gpx", 5, "Col", supprimer, true, "deux-traces_DEP_Col.gpx"},
        {"deux-traces.gpx", 5, "Col", supprimer, true, "deux-traces_DEP_Col_INV.gpx", true},
    };
    for (const auto& [fixture, index, libelle, heures, bounds, attendu, inverse] : cas) {
        SCOPED_TRACE(attendu);
        const TDossierTemporaire dossier;
        const std::string entree = litFixture(dossier, fixture);
        const std::string nom = attendu.filename().string();
        const std::string sortie = (dossier.chemin() / nom).string();
        // An older file of the output name is replaced.
        ecritFichier(sortie, "older output");
        const TMessage message =
            index < 0 ? inverseOrdre(entree, heures, listePoints, trace)
                      : changeOrigine(depart(entree, libelle, index, heures, bounds, inverse),
                                      listePoints, trace);
        EXPECT_EQ(message, messageSucces(sortie));
        EXPECT_EQ(message.texte, "Le fichier " + sortie + " a été généré avec succes");
        EXPECT_EQ(litFichier(sortie), litFichier(donnees / "attendu" / attendu));
        EXPECT_EQ(litFichier(entree), litFichier(donnees / fixture));
        EXPECT_EQ(listeDossier(dossier.chemin()), fixture + " " + nom);
    }
}

TEST(NomSortie, PutsTheInsertionBeforeTheExtension) {
    const std::vector<std::pair<std::string, std::string>> cas = {
        {R"(C:\Traces\tour.gpx)", R"(C:\Traces\tour_DEP_12.gpx)"},
        {R"(C:\Traces\tour.old.gpx)", R"(C:\Traces\tour.old_DEP_12.gpx)"},
        {R"(C:\Traces.old\tour)", R"(C:\Traces.old\tour_DEP_12)"},
        {R"(C:\Traces.old/tour)", R"(C:\Traces.old/tour_DEP_12)"},
        {R"(C:\Traces\tour.)", R"(C:\Traces\tour_DEP_12.)"},
        {R"(C:\Traces\.gpx)", R"(C:\Traces\_DEP_12.gpx)"},
        {"C:tour.gpx", "C:tour_DEP_12.gpx"},
        {"", "_DEP_12"},
        {"/home/u/traces.old/tour", "/home/u/traces.old/tour_DEP_12"},
        {"/home/u/traces/tour.gpx", "/home/u/traces/tour_DEP_12.gpx"},
        {"tour.GPX", "tour_DEP_12.GPX"},
        {"./tour", "./tour_DEP_12"},
    };
    for (const auto& [nomFichier, attendu] : cas) {
        EXPECT_EQ(nomSortie(nomFichier, "_DEP_12"), attendu) << nomFichier;
    }
    EXPECT_EQ(nomSortie(R"(C:\Traces\tour.gpx)", "_INV"), R"(C:\Traces\tour_INV.gpx)");
    EXPECT_EQ(nomSortie("", "_INV"), "_INV");
}

// What a label puts into a file name: each character no file name can hold, at the edges of
// each range, becomes "-"; blanks and dots at the end go; characters of several bytes stay
// whole, and bytes that are not UTF-8 are a name too. None where nothing of the label is left.
TEST(NomSortie, ALabelGivesANameThatAnyFileSystemCanHold) {
    using namespace std::string_literals;
    const std::optional<std::string> aucun;
    const std::vector<std::pair<std::string, std::optional<std::string>>> cas = {
        {"Col du Lautaret", "Col du Lautaret"},
        {"Gare SNCF / Quai 2", "Gare SNCF - Quai 2"},
        {"a/b", "a-b"},
        {"a\\b", "a-b"},
        {"a:b", "a-b"},
        {"a*b", "a-b"},
        {"a?b", "a-b"},
        {"a\"b", "a-b"},
        {"a<b", "a-b"},
        {"a>b", "a-b"},
        {"a|b", "a-b"},
        {"a'b#c;d(e)f=g", "a'b#c;d(e)f=g"},
        {"/\\:*?\"<>|", aucun},
        {"\x1b[2J\u202Eexe", "-[2J-exe"}, // what could rewrite a terminal or disguise the name
        {"fpg.\u202Eexe", "fpg.-exe"},
        {"été € 🚲", "été € 🚲"}, // bytes 0x82 and 0x9A inside characters
        {"Église ?", "Église -"},
        {"à/é:ü", "à-é-ü"},
        {"\xE9t\xE9 \x9B", "\xE9t\xE9 \x9B"}, // Latin-1, a stray byte
        {"\xC3/", "\xC3-"},                   // a cut character, then a separator
        {"\xE2\x1B", "\xE2-"},                // a control right after a cut sequence
        {"a\x1f", "a-"},
        {"a\x7f", "a-"},
        {"\u0080", aucun},
        {"a\u009Bb", "a-b"},
        {"\u009F", aucun},
        {"\u00A0", "\u00A0"},
        {"\u2027", "\u2027"},
        {"a\u2028", "a-"},
        {"a\u2029", "a-"},
        {"\u202A", aucun},
        {"\u202E", aucun},
        {"\u202F", "\u202F"},
        {"\u2065", "\u2065"},
        {"\u2066", aucun},
        {"\u2069", aucun},
        {"\u206A", "\u206A"},
        {"a\0b"s, "a-b"},
        {"a\tb", "a-b"},
        {"Quai 2. . ", "Quai 2"},
        {"Col\t\r\n", "Col"},
        {"Col/ .", "Col-"},
        {"Col.gpx.", "Col.gpx"},
        {"  Col", "  Col"},
        {"-", "-"},
        {"...", aucun},
        {" ", aucun},
        {"/ .", aucun},
        {"\t", aucun},
    };
    for (const auto& [libelle, attendu] : cas) {
        EXPECT_EQ(libelleDansNom(libelle), attendu) << testing::PrintToString(libelle);
    }
}

TEST(Actions, NothingReadGivesTheNothingReadMessageAndNoFile) {
    const TDossierTemporaire dossier;
    const std::string nom = (dossier.chemin() / "tour.gpx").string();
    listePoints.reset();
    trace.reset();
    EXPECT_EQ(changeOrigine(depart(nom, "3", 0), listePoints, trace), messageRienLu());
    EXPECT_EQ(inverseOrdre(nom, THeures::recalculer, listePoints, trace), messageRienLu());
    EXPECT_EQ(messageRienLu().texte, "Vous devez d'abord lire un fichier trace !!");
    EXPECT_EQ(messageRienLu().genre, TGenreMessage::erreur);

    const std::string entree = litFixture(dossier, "trois-points.gpx");
    EXPECT_EQ(changeOrigine(depart(entree, "", 0), listePoints, trace), messageRienLu());
    EXPECT_EQ(listeDossier(dossier.chemin()), "trois-points.gpx");
}

TEST(ChangeOrigine, RefusesWhatCannotMakeTheFileAndLeavesNothingBehind) {
    using namespace std::string_literals;
    const TDossierTemporaire dossier;
    const std::string entree = litFixture(dossier, "trois-points.gpx");
    ecritFichier(dossier.dans("un-fichier"), "x");
    std::filesystem::create_directory(dossier.dans("trois-points_DEP_1.gpx"));
    const std::string sansNom =
        "Le nom du point ne donne aucun nom de fichier\u00A0: il ne tient que des caractères "
        "qu'un nom de fichier ne peut pas contenir (/ \\ : * ? \" < > | et les caractères "
        "invisibles), des espaces ou des points.";
    struct TCas {
        TEntreesChgOrg entrees;
        std::string nom;
        std::string cause;
    };
    const std::vector<TCas> cas = {
        {depart(entree, "/", 0), dossier.dans("trois-points_DEP_/.gpx"), sansNom},
        {depart(entree, "/\\:*?\"<>|", 0), dossier.dans("trois-points_DEP_/\\:*?\"<>|.gpx"),
         sansNom},
        {depart(entree, "\x1b", 0), dossier.dans("trois-points_DEP_\x1b.gpx"), sansNom},
        {depart(entree, "\u202E.", 0), dossier.dans("trois-points_DEP_\u202E..gpx"), sansNom},
        {depart(entree, "...", 0), dossier.dans("trois-points_DEP_....gpx"), sansNom},
        {depart(entree, " \t", 0), dossier.dans("trois-points_DEP_ \t.gpx"), sansNom},
        {depart(dossier.dans("absent/tour.gpx"), "3", 2), dossier.dans("absent/tour_DEP_3.gpx"),
         "Le dossier de destination n'existe pas."},
        {depart(dossier.dans("un-fichier/tour.gpx"), "3", 2),
         dossier.dans("un-fichier/tour_DEP_3.gpx"), "Le dossier de destination n'existe pas."},
        {depart(entree, "1", 0), dossier.dans("trois-points_DEP_1.gpx"),
         "Un dossier porte déjà ce nom."},
        {depart(entree, std::string(300, 'x'), 0),
         dossier.dans("trois-points_DEP_" + std::string(300, 'x') + ".gpx"),
         "Le nom du fichier est trop long."},
    };
    // Nor an open file: the descriptors are counted.
    const std::size_t avant = descripteursOuverts();
    for (const auto& [entrees, nomAttendu, cause] : cas) {
        SCOPED_TRACE(nomAttendu);
        EXPECT_EQ(changeOrigine(entrees, listePoints, trace),
                  messageEchecCreation(nomAttendu, cause));
        EXPECT_EQ(listeDossier(dossier.chemin()),
                  "trois-points.gpx trois-points_DEP_1.gpx un-fichier");
    }
    // A start that is no point of the list is no failure to create a file: its message names
    // none, even where the label could not name one.
    for (const TEntreesChgOrg& entrees :
         {depart(entree, "typed", -1), depart(entree, "3", 3), depart(entree, "/", -1)}) {
        SCOPED_TRACE(entrees.libelle);
        EXPECT_EQ(changeOrigine(entrees, listePoints, trace), messageHorsListe());
        EXPECT_EQ(listeDossier(dossier.chemin()),
                  "trois-points.gpx trois-points_DEP_1.gpx un-fichier");
    }
    EXPECT_EQ(messageHorsListe(),
              (TMessage{TGenreMessage::erreur,
                        "Le nouveau point de départ n'est pas un point de la liste."}));
    EXPECT_EQ(descripteursOuverts(), avant);
    EXPECT_EQ(messageEchecCreation("x.gpx", "Le disque est plein.").texte,
              "Impossible de creer le fichierx.gpx\n\nLe disque est plein.");
}

// The label goes into the name as a file name can hold it; the file written is the same.
TEST(ChangeOrigine, WritesUnderTheLabelAsAFileNameCanHoldIt) {
    const TDossierTemporaire dossier;
    const std::string entree = litFixture(dossier, "trois-points.gpx");
    ASSERT_EQ(changeOrigine(depart(entree, "1", 0), listePoints, trace),
              messageSucces(dossier.dans("trois-points_DEP_1.gpx")));
    const std::string attendu = litFichier(dossier.dans("trois-points_DEP_1.gpx"));
    const std::vector<std::pair<std::string, std::string>> cas = {
        {"Gare SNCF / Quai 2", "trois-points_DEP_Gare SNCF - Quai 2.gpx"},
        {"C:\\Traces\\..\\x", "trois-points_DEP_C--Traces-..-x.gpx"},
        {"\x1b[2J\u202Eexe", "trois-points_DEP_-[2J-exe.gpx"},
        {"Église ?*. ", "trois-points_DEP_Église --.gpx"},
    };
    for (const auto& [libelle, nom] : cas) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(changeOrigine(depart(entree, libelle, 0), listePoints, trace),
                  messageSucces(dossier.dans(nom)));
        EXPECT_EQ(litFichier(dossier.dans(nom)), attendu);
    }
    EXPECT_EQ(listeDossier(dossier.chemin()),
              "trois-points.gpx trois-points_DEP_-[2J-exe.gpx trois-points_DEP_1.gpx "
              "trois-points_DEP_C--Traces-..-x.gpx trois-points_DEP_Gare SNCF - Quai 2.gpx "
              "trois-points_DEP_Église --.gpx");
}

TEST(InverseOrdre, ReportsAFailureToCreateLikeTheChangeOfStartingPoint) {
    const TDossierTemporaire dossier;
    (void)litFixture(dossier, "trois-points.gpx");
    const std::string nom = (dossier.chemin() / "absent" / "tour.gpx").string();
    EXPECT_EQ(inverseOrdre(nom, THeures::recalculer, listePoints, trace),
              messageEchecCreation((dossier.chemin() / "absent" / "tour_INV.gpx").string(),
                                   "Le dossier de destination n'existe pas."));
}

// Once another program has cut the file read short or written into it, an output would mix
// two versions of it (or zeros): an output is refused, as where the document views the file's
// bytes where they lie, or is that of the version read, as where the document is a copy of them.
TEST(Actions, NoOutputMixesTheFileReadWithAChangeSinceItWasRead) {
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> cas = {
        {"cut short",
         [](const std::string& chemin) { std::filesystem::resize_file(cheminDe(chemin), 10); }},
        {"written in place", [](const std::string& chemin) { ASSERT_TRUE(ecritEnPlace(chemin)); }},
        {"written in place, its size and time of change as they were",
         [](const std::string& chemin) { ASSERT_TRUE(reecritSansTrace(chemin)); }},
    };
    const std::string change =
        "Le fichier lu a changé depuis sa lecture\u00A0: lisez-le de nouveau.";
    for (const auto& [nom, modifie] : cas) {
        SCOPED_TRACE(nom);
        const TDossierTemporaire dossier;
        const std::string entree = litFixture(dossier, "trois-points.gpx");
        modifie(entree);
        const auto refusOuVersionLue = [&](const TMessage& message, const std::string& sortie) {
            if (message == messageEchecCreation(dossier.dans(sortie), change)) {
                EXPECT_EQ(listeDossier(dossier.chemin()), "trois-points.gpx");
                return;
            }
            EXPECT_EQ(message, messageSucces(dossier.dans(sortie)));
            EXPECT_EQ(litFichier(dossier.dans(sortie)), litFichier(donnees / "attendu" / sortie));
            std::filesystem::remove(cheminDe(dossier.dans(sortie)));
        };
        refusOuVersionLue(inverseOrdre(entree, THeures::garder, listePoints, trace),
                          "trois-points_INV.gpx");
        const TEntreesChgOrg col = depart(entree, "Col", 1, THeures::garder, false);
        const TMessage boucle = changeOrigine(col, listePoints, trace);
        // The refusal that comes before any question says the same, or nothing.
        EXPECT_EQ(refusChangeOrigine(col, listePoints, trace)
                      .value_or(messageSucces(dossier.dans("trois-points_DEP_Col.gpx"))),
                  boucle);
        refusOuVersionLue(boucle, "trois-points_DEP_Col.gpx");
        EXPECT_EQ(listeDossier(dossier.chemin()), "trois-points.gpx");
    }
}

// A content that stops its write halfway (a reversal whose times turn out not to be
// recomputable) makes no file: the one that bears the name keeps its bytes, and nothing is left
// beside it.
TEST(Actions, AWriteThatStopsMakesNoFileAndKeepsTheOneOfItsName) {
    const TDossierTemporaire dossier;
    const std::string nom = dossier.ecrit("sortie.gpx", "<gpx>avant</gpx>\n");
    const std::optional<TMessage> message = genereFichier(nom, 0644, [](TFichierSortie& fichier) {
        fichier.ecritLigne("<gpx>");
        return TSuite::arreter;
    });
    EXPECT_FALSE(message.has_value());
    EXPECT_EQ(litFichier(nom), "<gpx>avant</gpx>\n");
    EXPECT_EQ(listeDossier(dossier.chemin()), "sortie.gpx");
}

// The disk is asked to take an output of many megabytes as it grows; it comes out whole all
// the same.
TEST(Actions, ALargeOutputFlushedAsItGrowsComesOutWhole) {
    const TDossierTemporaire dossier;
    const std::string ligne(99, 'x');
    constexpr int lignes = 300000; // 30 MB
    const std::optional<TMessage> message =
        genereFichier(dossier.dans("grande.gpx"), 0644, [&](TFichierSortie& fichier) {
            for (int i = 0; i < lignes; ++i) {
                fichier.ecritLigne(ligne);
            }
            return TSuite::poursuivre;
        });
    EXPECT_EQ(message->genre, TGenreMessage::information);
    const std::string ecrit = litFichier(dossier.chemin() / "grande.gpx");
    EXPECT_EQ(ecrit.size(), std::size_t{lignes} * (ligne.size() + 2));
    EXPECT_EQ(ecrit.substr(ecrit.size() - 103), "\r\n" + ligne + "\r\n");
}

// The temporary file's name is taken within the output's folder: an output whose path comes
// within a few bytes of the system's limit is still written.
TEST(Actions, WriteAnOutputWhosePathIsNearTheSystemsLimit) {
    const TDossierTemporaire dossier;
    auto chemin = dossier.chemin();
    while (chemin.string().size() + 250 < PATH_MAX - 20) {
        chemin /= std::string(200, 'd');
    }
    std::filesystem::create_directories(chemin);
    const std::size_t reste =
        PATH_MAX - 2 - chemin.string().size() - std::string("/_INV.gpx").size();
    chemin /= std::string(reste, 't') + ".gpx";
    ecritFichier(chemin, litFichier(donnees / "trois-points.gpx"));
    TSansSuivi recepteur;
    (void)lireTrace(chemin.string(), recepteur);
    const std::string sortie = nomSortie(chemin.string(), "_INV");
    ASSERT_EQ(sortie.size(), PATH_MAX - 2U);
    EXPECT_EQ(inverseOrdre(chemin.string(), THeures::garder, listePoints, trace),
              messageSucces(sortie));
    EXPECT_EQ(litFichier(sortie), litFichier(donnees / "attendu" / "trois-points_INV.gpx"));
}

// What a read and a write say of a name that Windows, or a FAT card, refuses.
const std::string nomImpossible =
    "Ce nom de fichier est impossible sous Windows et sur une carte FAT\u00A0: CON, PRN, AUX, NUL, "
    "COM1 à COM9 et LPT1 à LPT9 y désignent des périphériques, avec ou sans extension, et un nom "
    "ne peut ni contenir / \\ : * ? \" < > |, ni finir par un point ou une espace.";

TEST(Messages, AFailedReadSaysItsCauseAndAFaultIsNoFailedRead) {
    const auto cause = [](const auto& echec) {
        try {
            throw echec;
        } catch (const std::exception&) {
            return causeEchecLecture();
        }
    };
    EXPECT_EQ(cause(EInOutError("x", EACCES)), "L'accès au fichier est refusé.");
    EXPECT_EQ(cause(EInOutError("x", ENOENT)), "Le fichier n'existe pas.");
    EXPECT_EQ(cause(EInOutError("x", EBUSY)),
              "Le fichier est ouvert dans un autre programme, qui n'en permet pas la "
              "lecture\u00A0: fermez-le dans ce programme, puis recommencez.");
    EXPECT_EQ(cause(EInOutError("x", EINVAL)), nomImpossible);
    EXPECT_EQ(cause(ETraceInvalide(ETraceInvalide::TRaison::tropGrand, "x")),
              "Le fichier est trop volumineux\u00A0: 4 Gio au plus.");
    EXPECT_EQ(cause(EInOutError("x", erreurFichierChange)),
              "Le fichier a changé pendant sa lecture.");
    EXPECT_EQ(cause(std::bad_alloc()), "La mémoire manque pour lire ce fichier.");
    EXPECT_THROW((void)cause(std::logic_error("a fault")), std::logic_error);
    EXPECT_EQ(messageEchecLecture("/t.gpx", "Le fichier n'existe pas."),
              "Impossible d'ouvrir le fichier/t.gpx\n\nLe fichier n'existe pas.");
}

// The causes that a test cannot bring about for real (as root, or without filling a disk).
TEST(Messages, AFailedWriteSaysItsCause) {
    const auto cause = [](const auto& echec) {
        try {
            throw echec;
        } catch (const std::exception&) {
            return causeEchecEcriture();
        }
    };
    const std::string interdit = "L'écriture dans ce dossier n'est pas permise.";
    EXPECT_EQ(cause(EInOutError("x", EACCES)), interdit);
    EXPECT_EQ(cause(EInOutError("x", EPERM)), interdit);
    EXPECT_EQ(cause(EInOutError("x", EROFS)), interdit);
    EXPECT_EQ(cause(EInOutError("x", ENOSPC)), "Le disque est plein.");
    EXPECT_EQ(cause(EInOutError("x", EBUSY)),
              "Le fichier de ce nom est ouvert dans un autre programme, qui ne permet pas de le "
              "remplacer\u00A0: fermez-le dans ce programme, puis recommencez.");
    EXPECT_EQ(cause(EInOutError("x", EINVAL)), nomImpossible);
    EXPECT_EQ(cause(EInOutError("x", EIO)),
              "Le fichier ne peut pas être écrit (erreur système " + std::to_string(EIO) + ").");
    EXPECT_EQ(cause(std::bad_alloc()), "La mémoire manque pour écrire ce fichier.");
}

} // namespace
