// The map under the track, against a tile server on the loopback: no test reaches the
// internet.
#include "tests/carte/serveur_tuiles.h"
#include "tests/support/fichiers.h"
#include "tests/windows/banc_fenetres.h"
#include "track/lecture.h"
#include "windows/application.h"
#include "windows/attente_chargement.h"
#include "windows/unit1.h"

#include <QSettings>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace {

// The tile at zoom z that holds a latitude and longitude.
QString cheminTuile(int z, double lat, double lon) {
    const TPlan plan = projette({lat, lon});
    const double n = std::ldexp(1.0, z);
    return QStringLiteral("/%1/%2/%3.png")
        .arg(z)
        .arg(static_cast<int>(std::floor(plan.x * n)))
        .arg(static_cast<int>(std::floor(plan.y * n)));
}

} // namespace

class TestCarte : public TBancFenetres {
    Q_OBJECT

public:
    explicit TestCarte(TEnregistreurBoites& boites) : TBancFenetres(boites) {}

private:
    std::unique_ptr<TDossierTemporaire> dossier_;
    std::unique_ptr<TServeurTuiles> serveur_;
    QString reglages_;

    void demarre() {
        cree(reglages_, chemin(dossier_->chemin() / "cache"));
        form1_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
    }
    void litTrace() {
        const std::string fichier = dossier_->ecrit(
            "tour.gpx", litFichier(std::filesystem::path(DONNEES_TEST) / "trois-points.gpx"));
        form1_->Edit1->setText(QString::fromStdString(fichier));
        QTest::mouseClick(form1_->Button3, Qt::LeftButton);
        QTRY_VERIFY(form1_->vueTrace->pret());
    }
    // Until the server has had no request for a while: every tile asked for has come.
    void attendCalme() {
        for (qsizetype avant = -1; avant != serveur_->chemins.size();) {
            avant = serveur_->chemins.size();
            QTest::qWait(300);
        }
    }
    void fixeSource(const QString& modele) {
        QSettings(reglages_, QSettings::IniFormat).setValue(QStringLiteral("CARTE/source"), modele);
    }

private slots:
    void init() {
        listePoints.reset();
        trace.reset();
        boites_.boites.clear();
        dossier_ = std::make_unique<TDossierTemporaire>();
        serveur_ = std::make_unique<TServeurTuiles>();
        reglages_ = chemin(dossier_->chemin() / "vireloup.ini");
        fixeSource(serveur_->modele());
    }

    void cleanup() { detruit(); }

    // The tiles under a known track, asked for politely, then kept: after a restart the same
    // view asks the server nothing.
    void theTilesOfAKnownTrackAreAskedForThenKept() {
        demarre();
        QVERIFY(form1_->vueTrace->caseCarte()->isChecked());
        litTrace();
        QTRY_VERIFY(!serveur_->chemins.isEmpty());
        attendCalme();
        const QStringList demandes = serveur_->chemins;
        const int z = demandes.first().section(QLatin1Char('/'), 1, 1).toInt();
        QVERIFY(z >= 8 && z <= 12);
        for (const QString& demande : demandes) {
            QCOMPARE(demande.section(QLatin1Char('/'), 1, 1).toInt(), z);
        }
        for (const auto& [lat, lon] : {std::pair{45.1, 5.7}, {45.2, 5.8}, {45.3, 5.9}}) {
            QVERIFY2(demandes.contains(cheminTuile(z, lat, lon)),
                     qPrintable(cheminTuile(z, lat, lon)));
        }
        QCOMPARE(demandes.size(), QSet<QString>(demandes.begin(), demandes.end()).size());
        QVERIFY(demandes.size() <= 30);
        QVERIFY(serveur_->ouvertesMax <= 2);
        QCOMPARE(serveur_->avecCookie, 0);
        for (const QString& agent : serveur_->agents) {
            QVERIFY2(agent.startsWith(QStringLiteral("Vireloup/0.6")), qPrintable(agent));
        }

        demarre();
        litTrace();
        attendCalme();
        QCOMPARE(serveur_->chemins, demandes);
        QVERIFY(boites_.boites.empty());
    }

    // Zoomed out until the world is narrower than the view, it repeats across it: each tile
    // is asked for once all the same, and never more than two at once.
    void aWorldNarrowerThanTheViewAsksForEachTileOnce_data() {
        QTest::addColumn<int>("crans");
        QTest::addColumn<QStringList>("tuiles");
        QTest::newRow("zoom 0") << 0 << QStringList{"/0/0/0.png"};
        QTest::newRow("zoom 1") << 2
                                << QStringList{"/1/0/0.png", "/1/1/0.png", "/1/0/1.png",
                                               "/1/1/1.png"};
    }

    void aWorldNarrowerThanTheViewAsksForEachTileOnce() {
        QFETCH(int, crans);
        QFETCH(QStringList, tuiles);
        demarre();
        form1_->resize(1400, 700);
        litTrace();
        attendCalme();
        TVueTrace* vue = form1_->vueTrace;
        const QPointF centre(vue->width() / 2.0, vue->height() / 2.0);
        for (const int angle : {-120 * 60, 120 * crans}) {
            QWheelEvent roue(centre, vue->mapToGlobal(centre), {}, QPoint(0, angle), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(vue, &roue);
            vue->repaint();
        }
        attendCalme();
        const int z = crans == 0 ? 0 : 1;
        QStringList demandees;
        for (const QString& demande : serveur_->chemins) {
            if (demande.section(QLatin1Char('/'), 1, 1).toInt() == z) {
                demandees << demande;
            }
        }
        demandees.sort();
        tuiles.sort();
        QCOMPARE(demandees, tuiles);
        QVERIFY(serveur_->ouvertesMax <= 2);
    }

    // Nothing listens on the server's port any more: the line says so, not that the machine is
    // offline, and no box comes.
    void aServerThatIsNotThereIsSaidWithoutABox() {
        serveur_->close();
        demarre();
        litTrace();
        QTRY_COMPARE(form1_->vueTrace->etatCarte(),
                     QStringLiteral("Carte indisponible\u00A0: le serveur refuse la connexion"));
        QVERIFY(boites_.boites.empty());
    }

    // The line says why a tile is missing; after a restart the tile is asked for again.
    void aCorruptTileIsNeitherShownNorKept() {
        const QString corrompue = cheminTuile(10, 45.2, 5.8);
        serveur_->conduites[corrompue] = TServeurTuiles::TConduite::corrompue;
        demarre();
        litTrace();
        QTRY_VERIFY(serveur_->chemins.contains(corrompue));
        attendCalme();
        QCOMPARE(
            form1_->vueTrace->etatCarte(),
            QStringLiteral("Carte indisponible\u00A0: le serveur envoie des tuiles illisibles"));
        const int avant = serveur_->chemins.size();
        demarre();
        litTrace();
        QTRY_VERIFY(serveur_->chemins.size() > avant);
        QCOMPARE(serveur_->chemins.mid(avant), QStringList{corrompue});
    }

    void theMapSwitchIsRememberedAndABadSourceSaid() {
        demarre();
        form1_->vueTrace->caseCarte()->setChecked(false);
        QCOMPARE(QSettings(reglages_, QSettings::IniFormat)
                     .value(QStringLiteral("CARTE/active"))
                     .toInt(),
                 0);
        demarre();
        QVERIFY(!form1_->vueTrace->caseCarte()->isChecked());
        litTrace();
        // Turned on again, the map asks: the quiet before was the switch's doing.
        QTest::qWait(200);
        QVERIFY(serveur_->chemins.isEmpty());
        form1_->vueTrace->caseCarte()->setChecked(true);
        QTRY_VERIFY(!serveur_->chemins.isEmpty());

        fixeSource(QStringLiteral("ftp://tuiles/{z}/{x}.png"));
        QSettings(reglages_, QSettings::IniFormat).setValue(QStringLiteral("CARTE/active"), 1);
        demarre();
        litTrace();
        QCOMPARE(
            form1_->vueTrace->etatCarte(),
            QStringLiteral(
                "Carte indisponible\u00A0: source de tuiles invalide (ftp://tuiles/{z}/{x}.png)"));
        QVERIFY(boites_.boites.empty());
    }
};

int main(int argc, char** argv) {
    return lanceTests<TestCarte>(argc, argv);
}

#include "test_carte.moc"
