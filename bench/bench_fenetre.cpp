// Times a read through the window (Button3Click, with the loading window counting) next to
// lireTrace alone, on a synthetic track. Run it with QT_QPA_PLATFORM=offscreen.
// Usage: bench_fenetre [points] [folder]
#include "bench/ecran_bureau.h"
#include "bench/generateur.h"
#include "bench/mesure.h"
#include "bench/sans_boites.h"
#include "track/lecture.h"
#include "windows/application.h"
#include "windows/attente_chargement.h"
#include "windows/unit1.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

int main(int argc, char** argv) {
    const auto [points, dossier] = lisParametres(argc, argv);
    ecranDeBureau(dossier);
    TSansBoites sansBoites;
    TApplication application(argc, argv, sansBoites);
    const std::filesystem::path reglages = dossier / "vireloup-bench-fenetre.ini";
    TForm2 chargement;
    Form2 = &chargement;
    TForm1 principale({.boites = sansBoites,
                       .dialogue = sansBoites,
                       .chargement = chargement,
                       .reglages = QString::fromStdString(reglages.string())});
    principale.show();

    const std::string chemin = (dossier / "vireloup-bench-fenetre.gpx").string();
    genereTrace(chemin, points, Disposition::unElementParLigne);
    principale.Edit1->setText(QString::fromStdString(chemin));

    std::vector<double> seul;
    std::vector<double> fenetre;
    for (int i = 0; i < 5; ++i) {
        // The view still builds the last read's geometry from the points this read replaces.
        principale.vueTrace->suspend();
        QElapsedTimer chrono;
        chrono.start();
        TSansSuivi recepteur;
        (void)lireTrace(chemin, recepteur);
        seul.push_back(static_cast<double>(chrono.nsecsElapsed()) / 1e9);
        chrono.restart();
        principale.Button3Click();
        fenetre.push_back(static_cast<double>(chrono.nsecsElapsed()) / 1e9);
    }
    std::filesystem::remove(chemin);
    std::filesystem::remove(reglages);
    const double a = mediane(seul);
    const double b = mediane(fenetre);
    std::printf("%lld points, median of 5: lireTrace alone %.3f s, through the window %.3f s, "
                "ratio %.2f (chooser: %d entries)\n",
                static_cast<long long>(points), a, b, b / a, principale.cbPoints->count());
    return 0;
}
