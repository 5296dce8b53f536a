// The view at scale 2, in the room a window gets on a small logical screen, over a map served
// from the loopback: none of its boxes and markers covers another.
#include "tests/carte/serveur_tuiles.h"
#include "tests/support/document_texte.h"
#include "tests/support/fichiers.h"
#include "track/lecture.h"
#include "vue/vue_trace.h"

#include <QTest>

namespace {

// A loop whose start and end meet; a walk from the north west to the south east, its end
// where the boxes stand at the bottom right.
const std::string boucle =
    "<trkpt lat=\"45\" lon=\"5\"/>\n<trkpt lat=\"45\" lon=\"5.02\"/>\n"
    "<trkpt lat=\"45.015\" lon=\"5.02\"/>\n<trkpt lat=\"45.015\" lon=\"5\"/>\n"
    "<trkpt lat=\"45.0001\" lon=\"5\"/>\n";
const std::string diagonale =
    "<trkpt lat=\"45.03\" lon=\"5\"/>\n<trkpt lat=\"45.02\" lon=\"5.02\"/>\n"
    "<trkpt lat=\"45.01\" lon=\"5.03\"/>\n<trkpt lat=\"45\" lon=\"5.05\"/>\n";

// Wide enough for the new start's ring around a marker.
constexpr double rayonMarque = 11;

QRectF marque(QPointF centre) {
    return {centre - QPointF(rayonMarque, rayonMarque), QSizeF(2 * rayonMarque, 2 * rayonMarque)};
}

} // namespace

class TestVueEchelle2 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    // The sizes: the view a window gets on a 1600 × 1000 screen at scale 2, the least view that
    // holds a usable map, and a view narrower than that.
    void theBoxesAndMarkersNeverCoverEachOther_data() {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<QString>("gpx");
        QTest::addColumn<int>("choisi");
        for (const QSize taille :
             {QSize(389, 448), TVueTrace(nullptr).tailleUtilisable(), QSize(300, 300)}) {
            QTest::addRow("%dx%d, a loop, the new start at its start", taille.width(),
                          taille.height())
                << taille << QString::fromStdString(boucle) << 0;
            QTest::addRow("%dx%d, a walk, the new start at its end", taille.width(),
                          taille.height())
                << taille << QString::fromStdString(diagonale) << 3;
        }
    }

    void theBoxesAndMarkersNeverCoverEachOther() {
        QFETCH(QSize, taille);
        QFETCH(QString, gpx);
        QFETCH(int, choisi);
        const TDossierTemporaire cache;
        TServeurTuiles serveur;
        TFournisseurTuiles fond(QString::fromStdString(cache.chemin().string()));
        fond.fixeSource(TSourceTuiles::lis(serveur.modele()));
        const TDocument document = documentDuTexte(gpx.toStdString());
        TVueTrace vue(nullptr);
        vue.resize(taille);
        vue.fixeFond(&fond, true);
        vue.montre(document.points, {{.points = {0, document.points.points.size()}}});
        vue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vue));
        QTRY_VERIFY(vue.pret());
        vue.choisit(choisi);
        QTRY_VERIFY(!vue.disposition().attribution.isEmpty());
        vue.repaint(); // the tiles may have come before the new start was chosen
        QTRY_COMPARE(vue.caseCarte()->geometry(), vue.disposition().caseCarte);

        const TDisposition& places = vue.disposition();
        std::vector<std::pair<QString, QRectF>> boites = {
            {QStringLiteral("band above"), places.bandeauHaut},
            {QStringLiteral("line under the map"), places.bandeauBas},
            {QStringLiteral("scale"), places.echelle},
            {QStringLiteral("credit"), places.attribution},
            {QStringLiteral("map box"), vue.caseCarte()->geometry()}};
        const std::size_t nombreBoites = boites.size();
        const std::size_t dernier = document.points.points.size() - 1;
        for (const std::size_t index : {std::size_t{0}, dernier}) {
            boites.emplace_back(QStringLiteral("marker"), marque(vue.pixelDuPoint(index)));
        }
        const std::size_t nombreMarques = boites.size();
        for (const QRectF& etiquette : places.etiquettes) {
            QVERIFY(!etiquette.isEmpty()); // every label finds a free place here
            boites.emplace_back(QStringLiteral("label"), etiquette);
        }
        QCOMPARE(places.etiquettes.size(), choisi == 0 ? 2U : 3U);
        const QRectF carte = vue.zoneCarte();
        for (std::size_t i = 0; i < boites.size(); ++i) {
            const auto& [nom, boite] = boites[i];
            QVERIFY2(carte.contains(boite), qPrintable(nom));
            for (std::size_t j = 0; j < i; ++j) {
                // The markers of a loop's start, its end and its new start stand on each
                // other by design: a ring around a disc.
                const bool deuxMarques = i < nombreMarques && j >= nombreBoites;
                QVERIFY2(deuxMarques || !boite.intersects(boites[j].second),
                         qPrintable(nom + QStringLiteral(" over ") + boites[j].first));
            }
        }
    }
};

QTEST_MAIN(TestVueEchelle2)

#include "test_vue_echelle2.moc"
