// The profile strip as a widget: the order it draws follows the action and the chosen start, a
// click picks the point under it, and a track without elevation says so.
#include "tests/support/document_texte.h"
#include "track/lecture.h"
#include "vue/vue_profil.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// Four points eastwards, about 7.9 km apart, climbing then coming down.
const std::string quatrePoints = "<trkpt lat=\"45\" lon=\"5\"><ele>200</ele></trkpt>\n"
                                 "<trkpt lat=\"45\" lon=\"5.1\"><ele>600</ele></trkpt>\n"
                                 "<trkpt lat=\"45\" lon=\"5.2\"><ele>900</ele></trkpt>\n"
                                 "<trkpt lat=\"45\" lon=\"5.3\"><ele>250</ele></trkpt>\n";

// The ride of the four points that `ordre` writes.
std::vector<TMorceau> ride(TOrdreSortie ordre) {
    const std::vector<TPlagePoints> segments = {{0, 4}};
    return parcours(segments, ordre);
}

std::vector<std::size_t> indices(const TVueProfil& profil) {
    std::vector<std::size_t> resultat;
    for (const TPointProfil& point : profil.serie().points) {
        resultat.push_back(point.index);
    }
    return resultat;
}

} // namespace

class TestVueProfil : public QObject {
    Q_OBJECT

private slots:
    void init() {
        document_ = documentDuTexte(quatrePoints);
        profil_ = std::make_unique<TVueProfil>(nullptr);
        profil_->resize(600, profil_->hauteur(600, 1000));
        profil_->show();
        QVERIFY(QTest::qWaitForWindowExposed(profil_.get()));
        profil_->montre(document_.points.points,
                        std::make_shared<const TGeometrie>(document_.points.points));
        profil_->fixeParcours(ride({.action = TAction::origine}));
        // As high as its figures, profile, legend and climbs need.
        profil_->resize(600, profil_->hauteur(600, 1000));
    }

    void theOrderFollowsTheActionAndTheChosenStart() {
        QCOMPARE(indices(*profil_), (std::vector<std::size_t>{0, 1, 2, 3, 0}));
        profil_->fixeParcours(ride({.action = TAction::origine, .depart = 2}));
        QCOMPARE(indices(*profil_), (std::vector<std::size_t>{2, 3, 0, 1, 2}));
        profil_->fixeParcours(ride({.action = TAction::origineInversee, .depart = 2}));
        QCOMPARE(indices(*profil_), (std::vector<std::size_t>{2, 1, 0, 3, 2}));
        profil_->fixeParcours(ride({.action = TAction::inversion, .depart = 2}));
        QCOMPARE(indices(*profil_), (std::vector<std::size_t>{3, 2, 1, 0}));
        // The point written first is at the left, and the old start to the right of the old end.
        QVERIFY(profil_->pixelDuPoint(3)->x() < profil_->pixelDuPoint(0)->x());
        QVERIFY(profil_->pixelDuPoint(2)->y() < profil_->pixelDuPoint(3)->y());
    }

    void aClickPicksThePointUnderIt() {
        profil_->fixeParcours(ride({.action = TAction::origine, .depart = 1}));
        QSignalSpy choix(profil_.get(), &TVueProfil::pointChoisi);
        QSignalSpy survols(profil_.get(), &TVueProfil::pointSurvole);
        const QPointF troisieme = *profil_->pixelDuPoint(2);
        QTest::mouseMove(profil_.get(), (troisieme + QPointF(3, 30)).toPoint());
        QCOMPARE(survols.size(), 1);
        QCOMPARE(survols.at(0).at(0).toInt(), 2);
        // Anywhere above or below it: the point at that distance along the profile.
        QTest::mouseClick(profil_.get(), Qt::LeftButton, {},
                          QPoint(static_cast<int>(troisieme.x()) - 2, 4));
        QCOMPARE(choix.size(), 1);
        QCOMPARE(choix.at(0).at(0).toInt(), 2);
        QTest::mouseClick(profil_.get(), Qt::LeftButton, {}, QPoint(profil_->width() - 1, 60));
        QCOMPARE(choix.at(1).at(0).toInt(), 1);
    }

    // The figures of the ride written, measured in its order, and the other way when it climbs
    // otherwise.
    void theFiguresAndATrackWithoutElevation() {
        profil_->fixeParcours(ride({.action = TAction::inversion}));
        QCOMPARE(profil_->texteChiffres(),
                 QStringLiteral("Parcours écrit\u00A0: Distance\u00A0: 23,6 km — D+\u00A0: 650 m — "
                                "D\u2212\u00A0: 700 m — Altitude\u00A0: 200 à 900 m\n"
                                "Dans l'autre sens\u00A0: D+ 700 m — D\u2212 650 m"));
        const TDocument sansAltitude =
            documentDuTexte("<trkpt lat=\"45\" lon=\"5\"/>\n<trkpt lat=\"45\" lon=\"5.1\"/>\n");
        profil_->montre(sansAltitude.points.points,
                        std::make_shared<const TGeometrie>(sansAltitude.points.points));
        QCOMPARE(profil_->texteChiffres(),
                 QStringLiteral("Parcours écrit\u00A0: Distance\u00A0: 7,9 km"));
        QSignalSpy choix(profil_.get(), &TVueProfil::pointChoisi);
        QTest::mouseClick(profil_.get(), Qt::LeftButton, {}, QPoint(300, 60));
        QCOMPARE(choix.size(), 0);
        QVERIFY(!profil_->pixelDuPoint(0));
        profil_->grab(); // draws its message without a line
    }

    // The legend of the colours shows whole on its line, or not at all where the strip is
    // narrower: never cut at the strip's edge.
    void theLegendShowsWholeOrNotAtAll_data() {
        QTest::addColumn<int>("ecart"); // from the least width that holds the legend
        QTest::addColumn<bool>("montree");
        QTest::newRow("wide") << 300 << true;
        QTest::newRow("just wide enough") << 0 << true;
        QTest::newRow("a pixel too narrow") << -1 << false;
    }

    void theLegendShowsWholeOrNotAtAll() {
        QFETCH(int, ecart);
        QFETCH(bool, montree);
        constexpr int marges = 2 * 8; // the strip's own, each side of its texts
        const int largeur =
            static_cast<int>(std::ceil(largeurLegende(profil_->fontMetrics()))) + marges + ecart;
        profil_->resize(largeur, profil_->hauteur(largeur, 1000));
        const std::optional<QRectF> legende = profil_->placeLegende();
        QCOMPARE(legende.has_value(), montree);
        if (legende) {
            QVERIFY(QRectF(profil_->rect()).contains(*legende));
        }
        profil_->grab();
    }

    // The climbs listed under the profile: hovering one says which, for the map to show it, and
    // leaving the strip takes it away.
    void aClimbHoveredIsSaid() {
        QCOMPARE(profil_->montees().size(), 1U);
        QSignalSpy montees(profil_.get(), &TVueProfil::monteeSurvolee);
        const std::optional<QRectF> place = profil_->placeMontee(0);
        QVERIFY(place);
        QTest::mouseMove(profil_.get(), place->center().toPoint());
        QCOMPARE(montees.size(), 1);
        QCOMPARE(montees.at(0).at(0).toInt(), 0);
        QEvent sortie(QEvent::Leave);
        QCoreApplication::sendEvent(profil_.get(), &sortie);
        QCOMPARE(montees.size(), 2);
        QCOMPARE(montees.at(1).at(0).toInt(), -1);
        QVERIFY(!profil_->placeMontee(1));
    }

    // In a narrow view (a large scale) the figures wrap between two figures and the strip grows
    // to hold them: none is cut. The legend, wider than such a strip, gives back its line.
    void theFiguresWrapInANarrowStrip() {
        const int large = profil_->hauteur(2000, 1000);
        const int etroit = profil_->hauteur(200, 1000);
        const int ligne = profil_->fontMetrics().height();
        constexpr int sousLegende = 4; // the strip's space under the legend's line
        QVERIFY2(etroit >= large + 2 * ligne - (ligne + sousLegende),
                 qPrintable(QStringLiteral("%1 %2").arg(large).arg(etroit)));
        profil_->resize(200, etroit);
        const std::optional<QPointF> point = profil_->pixelDuPoint(1);
        QVERIFY(point && point->y() < etroit);
    }

private:
    TDocument document_;
    std::unique_ptr<TVueProfil> profil_;
};

QTEST_MAIN(TestVueProfil)

#include "test_vue_profil.moc"
