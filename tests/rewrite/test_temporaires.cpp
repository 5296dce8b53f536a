#include "plateforme/descripteur.h"
#include "plateforme/fichier_sortie.h"
#include "plateforme/processus.h"
#include "rewrite/temporaires.h"
#include "tests/support/enfant.h"
#include "tests/support/fichiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

TEcrivain avec(TEcrivain ecrivain, const std::function<void(TEcrivain&)>& change) {
    change(ecrivain);
    return ecrivain;
}

} // namespace

// What a temporary's name says of its writer, judged from here: gone only when this process can
// tell for sure.
TEST(Temporaires, AWriterIsGoneOnlyWhenThatIsSure) {
    const std::optional<TEcrivain> nous = ecrivainCourant();
    ASSERT_TRUE(nous.has_value());
    TEnfant enfant;
    const std::optional<TEcrivain> autre = ecrivainDe(enfant.pid());
    ASSERT_TRUE(autre.has_value());
    EXPECT_EQ(etatEcrivain(*autre, *nous), TEtatEcrivain::vivant) << "another live process";
    enfant.fini();
    EXPECT_EQ(etatEcrivain(*autre, *nous), TEtatEcrivain::parti) << "ended, not yet waited for";
    enfant.attends();
    EXPECT_EQ(etatEcrivain(*autre, *nous), TEtatEcrivain::parti) << "ended and waited for";

    // Where the system names no machine, another boot may be another machine's.
    const TEtatEcrivain etatAutreDemarrage =
        nous->machine.empty() ? TEtatEcrivain::inconnu : TEtatEcrivain::parti;
    const struct {
        const char* cas;
        TEcrivain ecrivain;
        TEtatEcrivain etat;
    } cas[] = {
        {"this process", *nous, TEtatEcrivain::vivant},
        {"its number given again to another process",
         avec(*nous, [](TEcrivain& e) { e.debut += "0"; }), TEtatEcrivain::parti},
        {"an earlier boot of this machine",
         avec(*nous, [](TEcrivain& e) { e.demarrage = "0123456789abcdef"; }), etatAutreDemarrage},
        {"another machine's boot",
         avec(*nous,
              [](TEcrivain& e) {
                  e.demarrage = "0123456789abcdef";
                  e.machine = "fedcba9876543210";
              }),
         TEtatEcrivain::inconnu},
        {"a boot of a machine with no identifier",
         avec(*nous,
              [](TEcrivain& e) {
                  e.demarrage = "0123456789abcdef";
                  e.machine.clear();
              }),
         TEtatEcrivain::inconnu},
        {"a container's numbers", avec(*nous, [](TEcrivain& e) { e.espacePid += "1"; }),
         TEtatEcrivain::inconnu},
    };
    for (const auto& [nom, ecrivain, etat] : cas) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(etatEcrivain(ecrivain, *nous), etat);
    }
}

TEST(Temporaires, ANameGivesBackItsWriterAndNoOtherNameGivesOne) {
    const std::optional<TEcrivain> nous = ecrivainCourant();
    ASSERT_TRUE(nous.has_value());
    EXPECT_EQ(ecrivainDuNom(nomTemporaire(nous)), nous);
    const TEcrivain sansMachine = avec(*nous, [](TEcrivain& e) { e.machine.clear(); });
    EXPECT_EQ(ecrivainDuNom(nomTemporaire(sansMachine)), sansMachine);
    EXPECT_NE(nomTemporaire(nous), nomTemporaire(nous));
    for (const std::string& nom : {
             nomTemporaire(std::nullopt), // a process that the system does not describe
             std::string(".vireloup-0123456789abcdef.tmp"), // a version before names said who
             std::string("tour.gpx"),
             std::string(".vireloup-a-b-c-d-e-f.tmp"),
             std::string(".vireloup-a-b-1-0-2-f.tmp"),
             std::string(".vireloup-a-b-1-2-3-f.gpx"),
         }) {
        EXPECT_FALSE(ecrivainDuNom(nom).has_value()) << nom;
    }
}

// The folder keeps everything but the temporaries of writers known to be gone.
TEST(Temporaires, OnlyTheTemporariesOfWritersGoneAreRemoved) {
    const std::optional<TEcrivain> nous = ecrivainCourant();
    ASSERT_TRUE(nous.has_value());
    const TDossierTemporaire dossier;
    std::optional<TEcrivain> parti;
    {
        const TEnfant enfant;
        parti = ecrivainDe(enfant.pid());
    }
    ASSERT_TRUE(parti.has_value());
    const std::string vivant = nomTemporaire(nous);
    const std::string ailleurs = nomTemporaire(avec(*nous, [](TEcrivain& e) {
        e.demarrage = "0123456789abcdef";
        e.machine = "fedcba9876543210";
    }));
    const std::string ancien = ".vireloup-0123456789abcdef.tmp";
    // Of an earlier boot of this machine: written before this boot began, or since (a machine
    // made from the same image, whose writer may run on).
    const auto autreDemarrage = [&] {
        return nomTemporaire(avec(*nous, [](TEcrivain& e) { e.demarrage = "0123456789abcdef"; }));
    };
    const std::string avantDemarrage = autreDemarrage();
    const std::string depuisDemarrage = autreDemarrage();
    for (const std::string& nom : {vivant, ailleurs, ancien, nomTemporaire(parti),
                                   std::string("tour.gpx"), avantDemarrage, depuisDemarrage}) {
        (void)dossier.ecrit(nom, "x");
    }
    std::filesystem::last_write_time(
        dossier.chemin() / avantDemarrage,
        std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1))));
    const int descripteur = ouvreDossier(texteDe(dossier.chemin()));
    ASSERT_GE(descripteur, 0);
    retireAbandonnes(descripteur);
    EXPECT_TRUE(ferme(descripteur));
    std::vector<std::string> restent{vivant, ailleurs, ancien, "tour.gpx", depuisDemarrage};
    // Where the system names no machine, another boot may be another machine's.
    if (nous->machine.empty()) {
        restent.push_back(avantDemarrage);
    }
    std::sort(restent.begin(), restent.end());
    std::string attendu;
    for (const std::string& nom : restent) {
        attendu += (attendu.empty() ? "" : " ") + nom;
    }
    EXPECT_EQ(listeDossier(dossier.chemin()), attendu);
}
