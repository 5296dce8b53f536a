#include "rewrite/actions.h"
#include "rewrite/sortie.h"
#include "tests/support/fichiers.h"
#include "tests/support/limite_taille.h"
#include "track/lecture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::filesystem::path donnees = DONNEES_TEST;

// Copies a fixture into `dossier` and reads it; returns its path there.
std::string litFixture(const TDossierTemporaire& dossier, const std::string& fixture) {
    const std::string chemin = dossier.ecrit(fixture, litFichier(donnees / fixture));
    TSansSuivi recepteur;
    (void)lireTrace(chemin, recepteur);
    return chemin;
}

TEntreesChgOrg depart(std::string nomFichier, std::string libelle, int index, bool time = true,
                      bool bounds = true) {
    return {std::move(nomFichier), std::move(libelle), index, time, bounds};
}

struct CasSortie {
    std::string fixture;
    // -1 reverses; otherwise the starting index, its label, then the two options
    int index;
    std::string libelle;
    bool supprimeTime;
    bool supprimeBounds;
    std::string attendu; // the expected output, named as it must be written
};

TEST(Actions, WriteTheExpectedFileByteForByte) {
    const std::vector<CasSortie> cas = {
        {"un-point-lf.gpx", 0, "1", true, true, "un-point-lf_DEP_1.gpx"},
        {"un-point-lf.gpx", -1, "", false, false, "un-point-lf_INV.gpx"},
        {"trois-points.gpx", 0, "1", true, true, "trois-points_DEP_1.gpx"},
        {"trois-points.gpx", 1, "Col", false, false, "trois-points_DEP_Col.gpx"},
        {"trois-points.gpx", 2, "3", true, false, "trois-points_DEP_3.gpx"},
        {"trois-points.gpx", -1, "", true, true, "trois-points_INV.gpx"},
        {"bounds-bloc.gpx", 0, "1", true, false, "bounds-bloc_DEP_1.gpx"},
        {"bounds-ouvert.gpx", 1, "2", true, true, "bounds-ouvert_DEP_2.gpx"},
    };
    for (const auto& [fixture, index, libelle, time, bounds, attendu] : cas) {
        SCOPED_TRACE(attendu);
        const TDossierTemporaire dossier;
        const std::string entree = litFixture(dossier, fixture);
        const std::string sortie = (dossier.chemin() / attendu).string();
        // An older file of the output name is replaced.
        ecritFichier(sortie, "older output");
        const TMessage message =
            index < 0 ? inverseOrdre(entree, listePoints, trace)
                      : changeOrigine(depart(entree, libelle, index, time, bounds), listePoints,
                                      trace);
        EXPECT_EQ(message, messageSucces(sortie));
        EXPECT_EQ(message.texte, "Le fichier " + sortie + " a été généré avec succes");
        EXPECT_EQ(litFichier(sortie), litFichier(donnees / "attendu" / attendu));
        EXPECT_EQ(litFichier(entree), litFichier(donnees / fixture));
        EXPECT_EQ(listeDossier(dossier.chemin()), fixture + " " + attendu);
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

TEST(Actions, NothingReadGivesTheNothingReadMessageAndNoFile) {
    const TDossierTemporaire dossier;
    const std::string nom = (dossier.chemin() / "tour.gpx").string();
    listePoints.reset();
    trace.reset();
    EXPECT_EQ(changeOrigine(depart(nom, "3", 0), listePoints, trace), messageRienLu());
    EXPECT_EQ(inverseOrdre(nom, listePoints, trace), messageRienLu());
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
    const auto dans = [&](const std::string& nom) { return (dossier.chemin() / nom).string(); };
    ecritFichier(dans("un-fichier"), "x");
    std::filesystem::create_directory(dans("trois-points_DEP_1.gpx"));
    const std::vector<std::pair<TEntreesChgOrg, std::string>> cas = {
        {depart(entree, "a\\b", 0), dans("trois-points_DEP_a\\b.gpx")},
        {depart(entree, "a/b", 0), dans("trois-points_DEP_a/b.gpx")},
        {depart(entree, "a:b", 0), dans("trois-points_DEP_a:b.gpx")},
        {depart(entree, "a\0b"s, 0), dans("trois-points_DEP_a\0b.gpx"s)},
        {depart(entree, "typed", -1), dans("trois-points_DEP_typed.gpx")},
        {depart(entree, "3", 3), dans("trois-points_DEP_3.gpx")},
        {depart(dans("absent/tour.gpx"), "3", 2), dans("absent/tour_DEP_3.gpx")},
        {depart(dans("un-fichier/tour.gpx"), "3", 2), dans("un-fichier/tour_DEP_3.gpx")},
        {depart(entree, "1", 0), dans("trois-points_DEP_1.gpx")},
        {depart(entree, std::string(300, 'x'), 0),
         dans("trois-points_DEP_" + std::string(300, 'x') + ".gpx")},
    };
    for (const auto& [entrees, nomAttendu] : cas) {
        SCOPED_TRACE(nomAttendu);
        EXPECT_EQ(changeOrigine(entrees, listePoints, trace), messageEchecCreation(nomAttendu));
        EXPECT_EQ(listeDossier(dossier.chemin()),
                  "trois-points.gpx trois-points_DEP_1.gpx un-fichier");
    }
    EXPECT_EQ(messageEchecCreation("x.gpx").texte, "Impossible de creer le fichierx.gpx");
}

TEST(InverseOrdre, ReportsAFailureToCreateLikeTheChangeOfStartingPoint) {
    const TDossierTemporaire dossier;
    (void)litFixture(dossier, "trois-points.gpx");
    const std::string nom = (dossier.chemin() / "absent" / "tour.gpx").string();
    EXPECT_EQ(inverseOrdre(nom, listePoints, trace),
              messageEchecCreation((dossier.chemin() / "absent" / "tour_INV.gpx").string()));
}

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
    const auto dans = [&](const std::string& nom) { return (dossier.chemin() / nom).string(); };
    ecritFichier(dans("grande_INV.gpx"), "previous reversal");
    ecritFichier(dans("grande_DEP_7.gpx"), "previous loop");

    TMessage inversion;
    TMessage boucle;
    {
        const TLimiteTailleFichier limite(1 << 20);
        inversion = inverseOrdre(entree, listePoints, trace);
        boucle = changeOrigine(depart(entree, "7", 6), listePoints, trace);
    }
    EXPECT_EQ(inversion, messageEchecCreation(dans("grande_INV.gpx")));
    EXPECT_EQ(boucle, messageEchecCreation(dans("grande_DEP_7.gpx")));
    EXPECT_EQ(litFichier(dans("grande_INV.gpx")), "previous reversal");
    EXPECT_EQ(litFichier(dans("grande_DEP_7.gpx")), "previous loop");
    EXPECT_EQ(listeDossier(dossier.chemin()), "grande.gpx grande_DEP_7.gpx grande_INV.gpx");
}

} // namespace
