// Times the track view on a synthetic track under QT_QPA_PLATFORM=offscreen: the first paint
// after a read (the background geometry included), repaints for hover, zoom and pan, a pick,
// a click on the map and on the profile until the window has shown all it sets off, and a
// repaint with about 50 map tiles on screen, served from the loopback.
// Usage: bench_vue [points] [folder]
#include "bench/clic_peint.h"
#include "bench/ecran_bureau.h"
#include "bench/generateur.h"
#include "bench/mesure.h"
#include "bench/sans_boites.h"
#include "bench/souris.h"
#include "tests/carte/serveur_tuiles.h"
#include "windows/application.h"
#include "windows/attente_chargement.h"
#include "windows/unit1.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

// Milliseconds of `travail` followed by a repaint of the view, median of `fois`.
double millisecondes(TVueTrace* vue, int fois, const std::function<void(int)>& travail) {
    // repaint() paints before it returns, where update() would only queue the paint, so the cost
    // of both `travail` and the paint falls inside the clock of millisecondesMedianes.
    return millisecondesMedianes(fois, [&](int i) {
        travail(i);
        vue->repaint();
    });
}

} // namespace

int main(int argc, char** argv) {
    const auto [points, dossier] = lisParametres(argc, argv);
    ecranDeBureau(dossier);
    TSansBoites sansBoites;
    TApplication application(argc, argv, sansBoites);
    TServeurTuiles serveur;
    const QString reglages = QString::fromStdString((dossier / "vireloup-bench-vue.ini").string());
    const QString cache = QString::fromStdString((dossier / "vireloup-bench-vue-cache").string());
    QSettings(reglages, QSettings::IniFormat)
        .setValue(QStringLiteral("CARTE/source"), serveur.modele());
    TForm2 chargement;
    Form2 = &chargement;
    TForm1 principale({.boites = sansBoites,
                       .dialogue = sansBoites,
                       .chargement = chargement,
                       .reglages = reglages,
                       .cacheCarte = cache});
    principale.resize(1100, 560);
    principale.show();
    TVueTrace* vue = principale.vueTrace;
    vue->caseCarte()->setChecked(false); // the map is timed last, on its own

    const std::string chemin = (dossier / "vireloup-bench-vue.gpx").string();
    genereTrace(chemin, points, Disposition::unElementParLigne);
    principale.Edit1->setText(QString::fromStdString(chemin));
    std::vector<double> premieres; // the track drawn from its sketch
    std::vector<double> entieres;  // from its whole geometry
    for (int i = 0; i < 5; ++i) {
        principale.Button3Click();
        QElapsedTimer chrono;
        chrono.start();
        while (!vue->dessinee()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        vue->repaint();
        premieres.push_back(static_cast<double>(chrono.nsecsElapsed()) / 1e6);
        while (!vue->pret()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        vue->repaint();
        entieres.push_back(static_cast<double>(chrono.nsecsElapsed()) / 1e6);
    }
    std::filesystem::remove(chemin);

    const QPointF centre(vue->width() / 2.0, vue->height() / 2.0);
    const double survol = millisecondes(vue, 50, [&](int i) {
        envoieSouris(vue, QEvent::MouseMove, centre + QPointF(i % 7, i % 5), Qt::NoButton,
                     Qt::NoButton);
    });
    const double zoom = millisecondes(vue, 20, [&](int i) {
        QWheelEvent roue(centre, vue->mapToGlobal(centre), {}, QPoint(0, i % 2 == 0 ? 120 : -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(vue, &roue);
    });
    envoieSouris(vue, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    const double glisse = millisecondes(vue, 20, [&](int i) {
        envoieSouris(vue, QEvent::MouseMove, centre + QPointF(10 + i, 10), Qt::NoButton,
                     Qt::LeftButton);
    });
    envoieSouris(vue, QEvent::MouseButtonRelease, centre + QPointF(30, 10), Qt::LeftButton,
                 Qt::NoButton);
    QMouseEvent double_(QEvent::MouseButtonDblClick, centre, vue->mapToGlobal(centre),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vue, &double_);
    vue->repaint();
    std::vector<double> choix;
    for (int i = 0; i < 50; ++i) {
        const QPointF ici = vue->pixelDuPoint(static_cast<std::size_t>(i * (points / 50)));
        QElapsedTimer chrono;
        chrono.start();
        envoieSouris(vue, QEvent::MouseButtonPress, ici, Qt::LeftButton, Qt::LeftButton);
        envoieSouris(vue, QEvent::MouseButtonRelease, ici, Qt::LeftButton, Qt::NoButton);
        choix.push_back(static_cast<double>(chrono.nsecsElapsed()) / 1e6);
    }
    const int largeurClics = vue->width();
    const int hauteurClics = vue->height();
    // Each click far from the last one, so that the start moves along the whole track.
    vue->setFocus();
    TClicPeint peint(&principale);
    std::vector<double> montresCarte;
    std::vector<double> montresProfil;
    for (int i = 0; i < 20; ++i) {
        const auto point = [&](int k) {
            return static_cast<std::size_t>((k * 7) % 20) * static_cast<std::size_t>(points / 20);
        };
        montresCarte.push_back(peint.clic(vue, vue->pixelDuPoint(point(i))));
        // The next point on the profile of the ride from this one: the ride changes again.
        montresProfil.push_back(
            peint.clic(vue->profil(), *vue->profil()->pixelDuPoint(point(i + 3))));
    }

    // About 50 tiles: a view of 1500 × 1100 pixels, tiles drawn at 180 to 360 pixels.
    vue->caseCarte()->setChecked(true);
    principale.resize(2150, 1120);
    QCoreApplication::processEvents();
    QElapsedTimer attente;
    attente.start();
    int nombre = 0;
    while (attente.elapsed() < 20'000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (serveur.chemins.size() == nombre && attente.elapsed() > 3000) {
            break;
        }
        nombre = static_cast<int>(serveur.chemins.size());
    }
    const double tuiles = millisecondes(vue, 20, [](int) {});
    vue->caseCarte()->setChecked(false);
    const double sansTuiles = millisecondes(vue, 20, [](int) {});
    std::filesystem::remove(reglages.toStdString());
    std::filesystem::remove_all(cache.toStdString());
    std::printf("%lld points; medians in ms\n"
                "first paint after the read (from a sketch built in the background): %.1f, "
                "whole geometry drawn: %.1f\n"
                "repaint on hover %.2f, on zoom %.2f, on pan %.2f\n"
                "pick by a click (press and release): %.3f\n"
                "click shown (press to the end of the last paint it sets off, view %d x %d): "
                "on the map %.1f, on the profile %.1f\n"
                "repaint with map tiles (view %d x %d, %d tiles served): %.2f, without: %.2f\n",
                static_cast<long long>(points), mediane(premieres), mediane(entieres), survol, zoom,
                glisse, mediane(choix), largeurClics, hauteurClics, mediane(montresCarte),
                mediane(montresProfil), vue->width(), vue->height(), nombre, tuiles, sansTuiles);
    return 0;
}
