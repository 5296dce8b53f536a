// The tile provider against a hostile tile server on the loopback: endless bodies, silent and
// trickling servers, refusals, redirect loops, requests for a view that moves.
#include "carte/fournisseur_tuiles.h"
#include "tests/carte/serveur_deluge.h"
#include "tests/carte/serveur_tuiles.h"
#include "tests/support/fichiers.h"

#include <QDirIterator>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using TConduite = TServeurTuiles::TConduite;

namespace {

QString chemin(TTuile tuile) {
    return QStringLiteral("/%1/%2/%3.png").arg(tuile.z).arg(tuile.x).arg(tuile.y);
}

// Tiles of zoom 5 along a row.
std::vector<TTuile> rangee(int debut, int nombre) {
    std::vector<TTuile> tuiles;
    for (int x = debut; x < debut + nombre; ++x) {
        tuiles.push_back({5, x, 10});
    }
    return tuiles;
}

qint64 tailleDossier(const QString& dossier) {
    qint64 total = 0;
    for (QDirIterator i(dossier, QDir::Files, QDirIterator::Subdirectories); i.hasNext();) {
        i.next();
        total += i.fileInfo().size();
    }
    return total;
}

} // namespace

class TestFournisseur : public QObject {
    Q_OBJECT

    std::unique_ptr<TDossierTemporaire> dossier_;
    std::unique_ptr<TServeurTuiles> serveur_;
    std::unique_ptr<TFournisseurTuiles> fournisseur_;

    [[nodiscard]] QString cache() const {
        return QString::fromStdString((dossier_->chemin() / "cache").string());
    }
    void cree(const TPolitiqueTuiles& politique = {}) {
        fournisseur_.reset();
        fournisseur_ = std::make_unique<TFournisseurTuiles>(cache(), nullptr, politique);
        fournisseur_->fixeSource(TSourceTuiles::lis(serveur_->modele()));
    }
    // Until the server has had no request for a while.
    void attendCalme(int periode = 300) {
        for (qsizetype avant = -1; avant != serveur_->chemins.size();) {
            avant = serveur_->chemins.size();
            QTest::qWait(periode);
        }
    }
    [[nodiscard]] bool arrivee(TTuile tuile) const {
        const std::optional<TImageTuile> image = fournisseur_->imageOuPlusGrossiere(tuile);
        return image && image->source.width() == cotePixelsTuile;
    }

private slots:
    void init() {
        dossier_ = std::make_unique<TDossierTemporaire>();
        serveur_ = std::make_unique<TServeurTuiles>();
    }
    void cleanup() {
        fournisseur_.reset();
        serveur_.reset();
        dossier_.reset();
    }

    // A pan while tiles load: the requests cancelled never start a tile of the former view.
    void aPanDuringLoadsAsksOnlyForTheNewView() {
        serveur_->delai = 200;
        cree();
        fournisseur_->demande(rangee(0, 6), {});
        QTRY_COMPARE(serveur_->chemins.size(), 2);
        const std::vector<TTuile> nouvelles = rangee(20, 4);
        fournisseur_->demande(nouvelles, {});
        attendCalme();
        QStringList attendues;
        for (const TTuile tuile : nouvelles) {
            attendues << chemin(tuile);
            QVERIFY(arrivee(tuile));
        }
        QCOMPARE(serveur_->chemins.mid(2), attendues);
    }

    // Refused, unreadable and cut-off tiles are asked for once, however often the view
    // asks; the line says why they are missing while they are in view.
    void aFailedTileIsNotAskedForAgainAtOnce_data() {
        QTest::addColumn<int>("conduite");
        QTest::addColumn<QString>("etat");
        QTest::newRow("404") << int(TConduite::refus)
                             << "Carte indisponible\u00A0: le serveur refuse les tuiles (HTTP 404)";
        QTest::newRow("no PNG")
            << int(TConduite::corrompue)
            << "Carte indisponible\u00A0: le serveur envoie des tuiles illisibles";
        QTest::newRow("endless body")
            << int(TConduite::sansFin)
            << "Carte indisponible\u00A0: le serveur envoie des tuiles de plus de 1 Mo";
        QTest::newRow("silent") << int(TConduite::muette)
                                << "Carte indisponible\u00A0: le serveur ne répond pas";
        QTest::newRow("a byte every 100 ms")
            << int(TConduite::goutteAGoutte)
            << "Carte indisponible\u00A0: le serveur ne répond pas";
    }

    void aFailedTileIsNotAskedForAgainAtOnce() {
        QFETCH(int, conduite);
        QFETCH(QString, etat);
        const std::vector<TTuile> tuiles = rangee(0, 3);
        // The middle tile fails; both of the others come, whatever holds a connection.
        serveur_->conduites[chemin(tuiles[1])] = static_cast<TConduite>(conduite);
        cree({.silence = 400ms});
        for (int fois = 0; fois < 10; ++fois) {
            fournisseur_->demande(tuiles, {});
            QTest::qWait(50);
        }
        QTRY_COMPARE_WITH_TIMEOUT(fournisseur_->etat(), etat, 5000);
        QTRY_VERIFY(arrivee(tuiles[0]) && arrivee(tuiles[2]));
        for (int fois = 0; fois < 10; ++fois) {
            fournisseur_->demande(tuiles, {});
            QTest::qWait(20);
        }
        attendCalme();
        QCOMPARE(serveur_->chemins.count(chemin(tuiles[1])), 1);
        QVERIFY(!arrivee(tuiles[1]));
        // Out of view, the missing tile is no longer said.
        fournisseur_->demande(rangee(10, 1), {});
        QTRY_COMPARE(fournisseur_->etat(), QString());
        // An endless body was cut off near its cap, and nothing of it was kept.
        QVERIFY(serveur_->octetsEnvoyes < 4 * 1024 * 1024);
        QVERIFY(tailleDossier(cache()) < 256 * 1024);
    }

    // A body that comes faster than the event loop looks, with or without a length: cut off
    // near its cap, and its connection closed.
    void aFloodIsCutOffAndItsConnectionClosed_data() {
        QTest::addColumn<int>("corps");
        QTest::newRow("chunked") << int(TServeurDeluge::TCorps::enMorceaux);
        QTest::newRow("until the connection ends") << int(TServeurDeluge::TCorps::jusquALaFin);
    }

    void aFloodIsCutOffAndItsConnectionClosed() {
        QFETCH(int, corps);
        const TServeurDeluge deluge(static_cast<TServeurDeluge::TCorps>(corps));
        fournisseur_ = std::make_unique<TFournisseurTuiles>(cache(), nullptr);
        fournisseur_->fixeSource(TSourceTuiles::lis(
            QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(deluge.port())));
        fournisseur_->demande({{5, 1, 10}}, {});
        QTRY_COMPARE_WITH_TIMEOUT(
            fournisseur_->etat(),
            QStringLiteral(
                "Carte indisponible\u00A0: le serveur envoie des tuiles de plus de 1 Mo"),
            5000);
        QTRY_VERIFY_WITH_TIMEOUT(deluge.fermee(), 5000);
        QVERIFY(deluge.octetsEnvoyes() < 64 * 1024 * 1024);
        QVERIFY(tailleDossier(cache()) < 256 * 1024);
    }

    // After its wait, the failed tile is asked for again; a refused tile is not kept, so a
    // new start asks for it too.
    void aFailedTileIsAskedForAgainAfterItsWait() {
        const TTuile tuile{5, 1, 10};
        serveur_->conduites[chemin(tuile)] = TConduite::corrompue;
        cree({.premiereAttente = 500ms});
        fournisseur_->demande({tuile}, {});
        QTRY_VERIFY(!fournisseur_->etat().isEmpty());
        QTest::qWait(600);
        fournisseur_->demande({tuile}, {});
        QTRY_COMPARE(serveur_->chemins.count(chemin(tuile)), 2);
        cree();
        fournisseur_->demande({tuile}, {});
        QTRY_COMPARE(serveur_->chemins.count(chemin(tuile)), 3);
    }

    // Redirects: followed within the source's scheme, three at most, never to file:.
    void redirectsAreBounded_data() {
        QTest::addColumn<QString>("vers");
        QTest::addColumn<int>("demandes");
        QTest::addColumn<QString>("etat");
        QTest::addColumn<bool>("arrivee");
        QTest::newRow("to another tile") << "/7/7/7.png" << 2 << "" << true;
        QTest::newRow("a loop") << "/5/1/10.png" << 4
                                << "Carte indisponible\u00A0: trop de redirections" << false;
        QTest::newRow("to a file")
            << "file:///etc/hosts" << 1
            << "Carte indisponible\u00A0: redirection refusée vers file:///etc/hosts" << false;
    }

    void redirectsAreBounded() {
        QFETCH(QString, vers);
        QFETCH(int, demandes);
        QFETCH(QString, etat);
        QFETCH(bool, arrivee);
        const TTuile tuile{5, 1, 10};
        serveur_->conduites[chemin(tuile)] = TConduite::redirection;
        serveur_->redirection = vers.startsWith(QLatin1Char('/')) ? serveur_->url(vers) : vers;
        cree();
        fournisseur_->demande({tuile}, {});
        attendCalme();
        QCOMPARE(serveur_->chemins.size(), demandes);
        QCOMPARE(fournisseur_->etat(), etat);
        QCOMPARE(this->arrivee(tuile), arrivee);
    }
};

QTEST_MAIN(TestFournisseur)

#include "test_fournisseur.moc"
