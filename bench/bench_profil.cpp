// Times the strip under the map on a synthetic track under QT_QPA_PLATFORM=offscreen: its first
// paint once the whole geometry (elevations included) is built (figures, series, line), the
// written ride's series, figures and climbs for a new start alone, a repaint on hover over the
// profile and over the map, and a change of chosen start.
// Usage: bench_profil [points] [folder]
#include "bench/ecran_bureau.h"
#include "bench/generateur.h"
#include "bench/mesure.h"
#include "bench/sans_boites.h"
#include "bench/souris.h"
#include "geometrie/chiffres.h"
#include "geometrie/montees.h"
#include "track/lecture.h"
#include "windows/application.h"
#include "windows/attente_chargement.h"
#include "windows/unit1.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
    const auto [points, dossier] = lisParametres(argc, argv);
    ecranDeBureau(dossier);
    TSansBoites sansBoites;
    TApplication application(argc, argv, sansBoites);
    TForm2 chargement;
    Form2 = &chargement;
    TForm1 principale(
        {.boites = sansBoites,
         .dialogue = sansBoites,
         .chargement = chargement,
         .reglages = QString::fromStdString((dossier / "vireloup-bench-profil.ini").string()),
         .cacheCarte = {}});
    principale.resize(1100, 560);
    principale.show();
    TVueTrace* vue = principale.vueTrace;
    TVueProfil* profil = vue->profil();

    const std::string chemin = (dossier / "vireloup-bench-profil.gpx").string();
    genereTrace(chemin, points, Disposition::unElementParLigne);
    principale.Edit1->setText(QString::fromStdString(chemin));
    principale.Button3Click();
    while (!vue->pret()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    vue->repaint();
    std::filesystem::remove(chemin);
    const TPoints& lus = listePoints->points;
    const auto geometrie = std::make_shared<const TGeometrie>(lus);
    const std::vector<TPlagePoints> segments = segmentsDuFichier(*trace, lus.size());
    const auto depart = [&](int i) {
        return parcours(segments, {.action = TAction::origine,
                                   .depart = static_cast<std::size_t>(i) * (lus.size() / 10)});
    };

    // What the view does when the whole geometry arrives, then the strip's paint.
    const double premiere = millisecondesMedianes(10, [&](int i) {
        profil->montre(lus, geometrie);
        profil->fixeParcours(depart(i));
        profil->repaint();
    });
    const double chiffresSeuls = millisecondesMedianes(10, [&](int i) {
        const TSerieProfil serie = serieProfil(lus, *geometrie, depart(i));
        (void)lignesChiffres(chiffres(serie));
        (void)montees(serie);
    });
    const QRect zone = profil->geometry();
    const double surProfil = millisecondesMedianes(50, [&](int i) {
        envoieSouris(profil, QEvent::MouseMove,
                     QPointF(80 + (i * 37) % (zone.width() - 100), zone.height() / 2.0));
        vue->repaint(); // the view, its information line and dot, and the strip under it
    });
    envoieSouris(profil, QEvent::MouseMove, QPointF(-10, -10));
    QEvent sortie(QEvent::Leave);
    QCoreApplication::sendEvent(profil, &sortie);
    const QPointF centre(vue->width() / 2.0, (vue->height() - zone.height()) / 2.0);
    const double surCarte = millisecondesMedianes(50, [&](int i) {
        envoieSouris(vue, QEvent::MouseMove,
                     vue->pixelDuPoint(static_cast<std::size_t>(i) * (lus.size() / 50)));
        vue->repaint();
    });
    const double nouveauDepart = millisecondesMedianes(20, [&](int i) {
        vue->choisit(static_cast<int>(static_cast<std::size_t>(i) * (lus.size() / 20)));
        vue->repaint();
    });
    std::printf("%lld points; medians in ms\n"
                "profile's first paint once the geometry is built (figures, series, line): %.1f\n"
                "the written ride alone on a new start (series, figures, climbs): %.1f\n"
                "repaint on hover over the profile (view and strip): %.2f, over the map: %.2f\n"
                "repaint on a new chosen start: %.2f\n",
                static_cast<long long>(points), premiere, chiffresSeuls, surProfil, surCarte,
                nouveauDepart);
    std::filesystem::remove((dossier / "vireloup-bench-profil.ini").string());
    return 0;
}
