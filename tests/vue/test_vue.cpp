// The view: its pure pieces (the transform, the cut line, picking, arrows, the texts) and its
// widget drawn offscreen.
#include "tests/support/document_texte.h"
#include "track/lecture.h"
#include "vue/cadrage.h"
#include "vue/choix_point.h"
#include "vue/dessin_trace.h"
#include "vue/textes_vue.h"
#include "vue/vue_trace.h"

#include <QTest>
#include <QWheelEvent>

#include <optional>

Q_DECLARE_METATYPE(QPolygonF)

namespace {

// Five points eastwards, about 7.9 km apart, climbing.
const std::string cinqPoints = "<trkpt lat=\"45\" lon=\"5\"><ele>200</ele></trkpt>\n"
                               "<trkpt lat=\"45\" lon=\"5.1\"><ele>300</ele></trkpt>\n"
                               "<trkpt lat=\"45\" lon=\"5.2\"><ele>400</ele></trkpt>\n"
                               "<trkpt lat=\"45\" lon=\"5.3\"><ele>500</ele></trkpt>\n"
                               "<trkpt lat=\"45\" lon=\"5.4\"><ele>600</ele></trkpt>\n";

// The five points in a view of their own, shown once its geometry is built (see pret()).
struct TVueCinqPoints {
    TDocument document = documentDuTexte(cinqPoints);
    TVueTrace vue{nullptr};

    TVueCinqPoints() {
        vue.resize(600, 500);
        vue.show();
        vue.montre(document.points, {});
    }
};

} // namespace

class TestVue : public QObject {
    Q_OBJECT

private slots:
    void theZoomKeepsThePlaceUnderTheCursor_data() {
        QTest::addColumn<QPointF>("autour");
        QTest::addColumn<double>("facteur");
        QTest::newRow("in, at the centre") << QPointF(400, 300) << 1.25;
        QTest::newRow("in, at a corner") << QPointF(3, 590) << 1.25 * 1.25 * 1.25;
        QTest::newRow("out, off centre") << QPointF(700, 20) << 0.8;
        // Beyond the zoom's limit the scale stops, and the place under the cursor stays.
        QTest::newRow("far in") << QPointF(120, 80) << 1e12;
        QTest::newRow("far out") << QPointF(120, 80) << 1e-12;
    }

    void theZoomKeepsThePlaceUnderTheCursor() {
        QFETCH(QPointF, autour);
        QFETCH(double, facteur);
        TCadrage cadrage({0.52, 0.36}, 256.0 * 1024, QSizeF(800, 600));
        const TPlan avant = cadrage.plan(autour);
        cadrage.zoome(autour, facteur);
        const QPointF apres = cadrage.pixel(avant);
        QVERIFY2(std::abs(apres.x() - autour.x()) < 1e-3 && std::abs(apres.y() - autour.y()) < 1e-3,
                 qPrintable(QStringLiteral("%1, %2").arg(apres.x()).arg(apres.y())));
        QVERIFY(cadrage.echelle() >= TCadrage::echelleMin);
        QVERIFY(cadrage.echelle() <= TCadrage::echelleMax);
    }

    // However far the user drags, the view's centre stays over the plane the tracks lie on.
    void theViewNeverLeavesThePlane() {
        for (const QPointF glissement : {QPointF(1e15, -1e15), QPointF(-1e15, 1e15)}) {
            TCadrage cadrage({0.5, 0.5}, TCadrage::echelleMax, QSizeF(800, 600));
            cadrage.deplace(glissement);
            cadrage.zoome(QPointF(0, 0), 1e-12);
            const TPlan centre = cadrage.centre();
            QVERIFY(centre.x >= TCadrage::centreMin.x && centre.x <= TCadrage::centreMax.x);
            QVERIFY(centre.y >= TCadrage::centreMin.y && centre.y <= TCadrage::centreMax.y);
        }
    }

    // Eighty notches in on a track that goes round the world four times: the zoom stops at its
    // deepest, and the line through the place under the cursor is still drawn across the view.
    void theDeepestZoomOnATrackAroundTheWorldStillDrawsIt() {
        std::string gpx;
        for (int i = 0; i <= 4 * 72; ++i) {
            gpx += "<trkpt lat=\"10\" lon=\"" + std::to_string(-180 + 5 * (i % 72) + 2) + "\"/>\n";
        }
        const TDocument document = documentDuTexte(gpx);
        TVueTrace vue(nullptr);
        vue.resize(600, 400);
        vue.montre(document.points, {});
        QTRY_VERIFY(vue.pret());
        const QPointF place = vue.pixelDuPoint(100);
        for (int cran = 0; cran < 80; ++cran) {
            QWheelEvent roue(place, place, {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&vue, &roue);
        }
        QVERIFY((vue.pixelDuPoint(100) - place).manhattanLength() < 1);
        const QImage image = vue.grab().toImage();
        const QColor couleurTrace = image.pixelColor(place.toPoint());
        int traces = 0;
        for (int x = 0; x < image.width(); ++x) {
            traces += image.pixelColor(x, place.toPoint().y()) == couleurTrace;
        }
        QVERIFY2(traces > image.width() / 2, qPrintable(QString::number(traces)));
        QVERIFY(couleurTrace != image.pixelColor(place.toPoint() + QPoint(0, 20)));
    }

    // Two points far outside on either side: the straight line between them crosses the view
    // and is kept.
    void aLineCrossingTheViewWithBothEndsOutsideIsDrawn() {
        const TDocument document =
            documentDuTexte("<trkpt lat=\"0\" lon=\"-10\"/>\n<trkpt lat=\"0\" lon=\"10\"/>\n"
                            "<trkpt lat=\"5\" lon=\"10\"/>\n<trkpt lat=\"5\" lon=\"12\"/>\n");
        const TGeometrie geometrie(document.points.points);
        const TCadrage cadrage({0.5, 0.5}, 256.0 * 512, QSizeF(400, 300));
        const QRectF vue(0, 0, 400, 300);
        const QPolygonF ligne = ligneDecimee(geometrie, cadrage, vue);
        QVERIFY(ligne.size() >= 2);
        QVERIFY(ligne[0].x() < 0 && ligne[1].x() > 400);
        QVERIFY(ligne[0].y() > 0 && ligne[0].y() < 300);
    }

    void theFootOfAClick_data() {
        QTest::addColumn<QPolygonF>("ligne");
        QTest::addColumn<QPointF>("clic");
        QTest::addColumn<std::optional<QPointF>>("pied");
        const QPolygonF coude({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)});
        QTest::newRow("beside a segment")
            << coude << QPointF(40, 7) << std::optional(QPointF(40, 0));
        QTest::newRow("at the reach") << coude << QPointF(40, 12) << std::optional(QPointF(40, 0));
        QTest::newRow("beyond the reach") << coude << QPointF(40, 12.5) << std::optional<QPointF>();
        QTest::newRow("past an end") << coude << QPointF(-5, 3) << std::optional(QPointF(0, 0));
        QTest::newRow("nearer the second segment")
            << coude << QPointF(95, 60) << std::optional(QPointF(100, 60));
        QTest::newRow("one point")
            << QPolygonF({QPointF(10, 10)}) << QPointF(14, 13) << std::optional(QPointF(10, 10));
        QTest::newRow("no line") << QPolygonF() << QPointF(0, 0) << std::optional<QPointF>();
    }

    void theFootOfAClick() {
        QFETCH(QPolygonF, ligne);
        QFETCH(QPointF, clic);
        QFETCH(std::optional<QPointF>, pied);
        QCOMPARE(piedSurLigne(ligne, clic, porteeClic), pied);
    }

    // The foot stands for the click: half way along a straight stretch, the nearer end.
    void aClickPicksThePointNearestToItsFoot() {
        const TDocument document =
            documentDuTexte("<trkpt lat=\"45\" lon=\"5\"/>\n<trkpt lat=\"45\" lon=\"5.01\"/>\n"
                            "<trkpt lat=\"45\" lon=\"5.1\"/>\n");
        const TGeometrie geometrie(document.points.points);
        const TCadrage cadrage = TCadrage::ajuste(geometrie.coinMin(), geometrie.coinMax(),
                                                  QSizeF(500, 200), QRectF(20, 20, 460, 160));
        const QPolygonF ligne = ligneDecimee(geometrie, cadrage, QRectF(0, 0, 500, 200));
        const QPointF deuxieme = cadrage.pixel(geometrie.plan(1));
        const QPointF troisieme = cadrage.pixel(geometrie.plan(2));
        const std::vector<QPolygonF> lignes = {ligne};
        QCOMPARE(pointPres(geometrie, cadrage, lignes, deuxieme + QPointF(30, 8), porteeClic), 1U);
        QCOMPARE(pointPres(geometrie, cadrage, lignes, troisieme + QPointF(-30, -8), porteeClic),
                 2U);
        QCOMPARE(pointPres(geometrie, cadrage, lignes, deuxieme + QPointF(30, 20), porteeClic),
                 std::nullopt);
    }

    void arrowsEveryStepAlongTheLine() {
        const QPolygonF ligne({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)});
        const std::vector<TFleche> fleches = ::fleches(ligne, 90, QRectF(-1000, -1000, 2000, 2000));
        QCOMPARE(fleches.size(), 2U);
        QCOMPARE(fleches[0].place, QPointF(45, 0));
        QCOMPARE(fleches[0].direction, QPointF(1, 0));
        QCOMPARE(fleches[1].place, QPointF(100, 35));
        QCOMPARE(fleches[1].direction, QPointF(0, 1));
        QVERIFY(
            ::fleches(QPolygonF({QPointF(1, 1), QPointF(1, 1)}), 90, QRectF(0, 0, 10, 10)).empty());
    }

    // Two tracks from west to east, one above the other: the arrows of each run the way the
    // action writes it, a new start the other way turning its own track round alone.
    void theArrowsRunTheWayEachTrackIsWritten_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("depart");
        QTest::addColumn<double>("sud");  // the x of the southern track's arrows
        QTest::addColumn<double>("nord"); // the northern one's
        QTest::newRow("new start") << int(TAction::origine) << 4 << 1.0 << 1.0;
        QTest::newRow("reversal") << int(TAction::inversion) << 4 << -1.0 << -1.0;
        QTest::newRow("the other way, in the northern track")
            << int(TAction::origineInversee) << 4 << 1.0 << -1.0;
        QTest::newRow("the other way, in the southern track")
            << int(TAction::origineInversee) << 1 << -1.0 << 1.0;
    }

    void theArrowsRunTheWayEachTrackIsWritten() {
        QFETCH(int, action);
        QFETCH(int, depart);
        QFETCH(double, sud);
        QFETCH(double, nord);
        std::string gpx = "<gpx>";
        for (const char* lat : {"45", "45.5"}) {
            gpx += "<trk><trkseg>";
            for (const char* lon : {"5", "5.5", "6"}) {
                gpx += std::string("<trkpt lat=\"") + lat + "\" lon=\"" + lon + "\"/>";
            }
            gpx += "</trkseg></trk>";
        }
        const TDocument document = documentDuTexte(gpx + "</gpx>");
        TVueTrace vue(nullptr);
        vue.resize(600, 500);
        vue.montre(document.points, {{{0, 3}, {}}, {{3, 6}, {}}});
        vue.fixeAction(static_cast<TAction>(action));
        vue.choisit(depart);
        QTRY_VERIFY(vue.pret());
        (void)vue.grab();
        const double ySud = vue.pixelDuPoint(0).y();
        const double yNord = vue.pixelDuPoint(3).y();
        int sudVues = 0;
        int nordVues = 0;
        for (const TFleche& fleche : vue.fleches()) {
            // Along a track, not on the line from one track to the other.
            if (std::abs(fleche.direction.y()) > 0.1) {
                continue;
            }
            const bool auSud =
                std::abs(fleche.place.y() - ySud) < std::abs(fleche.place.y() - yNord);
            QCOMPARE(fleche.direction.x() > 0 ? 1.0 : -1.0, auSud ? sud : nord);
            ++(auSud ? sudVues : nordVues);
        }
        QVERIFY(sudVues > 0 && nordVues > 0);
    }

    // A marker's label stands beside it while it is in view; zoomed in away from the markers, no
    // label is left pinned to the view's edge over nothing.
    void aLabelShowsOnlyWhileItsMarkerIsInView() {
        TVueCinqPoints cinq;
        TVueTrace& vue = cinq.vue;
        QTRY_VERIFY(vue.pret());
        vue.choisit(2);
        (void)vue.grab();
        QCOMPARE(vue.disposition().etiquettes.size(), 3U); // start, end, new start
        // The ride written starts there; the track read, two steps before.
        QCOMPARE(vue.etiquetteNouveauDepart(),
                 QStringLiteral("Nouveau départ — km 0,0\n(km 15,7 de la trace lue)"));
        const QPointF entre = (vue.pixelDuPoint(0) + vue.pixelDuPoint(2)) / 2;
        for (int cran = 0; cran < 20; ++cran) {
            QWheelEvent roue(entre, entre, {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&vue, &roue);
        }
        (void)vue.grab();
        QVERIFY(!vue.rect().contains(vue.pixelDuPoint(0).toPoint()));
        QVERIFY(!vue.rect().contains(vue.pixelDuPoint(2).toPoint()));
        QVERIFY(vue.disposition().etiquettes.empty());
    }

    // The point hovered on the profile shows on the map and on the information line until the
    // mouse leaves the profile, and so does a point hovered on the map on the profile; a change
    // of action or of start takes them away, the ride they were on being gone.
    void theHoverMarksGoWithThePointerOrTheRide() {
        TVueCinqPoints cinq;
        TVueTrace& vue = cinq.vue;
        QVERIFY(QTest::qWaitForWindowExposed(&vue));
        QTRY_VERIFY(vue.pret());
        TVueProfil* profil = vue.profil();
        // Onto the second point of the profile, from elsewhere so that the mouse moves.
        const auto survoleProfil = [&] {
            QTest::mouseMove(profil, QPoint(1, 1));
            QTest::mouseMove(profil, profil->pixelDuPoint(1)->toPoint());
            return vue.pointSurvole() == std::optional<std::size_t>(1) &&
                   !vue.texteInfo().isEmpty();
        };
        QVERIFY(survoleProfil());
        QEvent sortie(QEvent::Leave);
        QCoreApplication::sendEvent(profil, &sortie);
        QCOMPARE(vue.pointSurvole(), std::nullopt);
        QVERIFY(vue.texteInfo().isEmpty());
        QVERIFY(survoleProfil());
        vue.fixeAction(TAction::inversion);
        QCOMPARE(vue.pointSurvole(), std::nullopt);
        QVERIFY(vue.texteInfo().isEmpty());
        QVERIFY(survoleProfil());
        vue.choisit(3);
        QCOMPARE(vue.pointSurvole(), std::nullopt);
        // Hovered on the map, shown on the profile, until the start changes.
        QTest::mouseMove(&vue, vue.pixelDuPoint(1).toPoint());
        QVERIFY(profil->curseur().has_value());
        vue.choisit(4);
        QCOMPARE(profil->curseur(), std::nullopt);
        QVERIFY(vue.texteInfo().isEmpty());
    }

    // The keys move the start: the information line says where the new one lies on the ride,
    // rather than keeping the point hovered before.
    void theInformationLineFollowsTheStartTheKeysMove() {
        TVueCinqPoints cinq;
        TVueTrace& vue = cinq.vue;
        QVERIFY(QTest::qWaitForWindowExposed(&vue));
        QTRY_VERIFY(vue.pret());
        vue.choisit(2);
        QTest::mouseMove(&vue, vue.pixelDuPoint(4).toPoint());
        QCOMPARE(vue.texteInfo(), QStringLiteral("Point 5 — 15,7 km — altitude 600 m"));
        QTest::keyClick(&vue, Qt::Key_Right);
        QCOMPARE(vue.texteInfo(), QStringLiteral("Point 4 — 0 m — altitude 500 m"));
        // Its km along the new ride: from the fourth point to the fifth, then the straight line
        // back to the first.
        QTest::mouseMove(&vue, vue.pixelDuPoint(0).toPoint());
        QCOMPARE(vue.texteInfo(), QStringLiteral("Point 1 — 39,3 km — altitude 200 m"));
    }

    void theKeysMoveTheChosenPoint_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("choisi");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<std::optional<int>>("apres");
        QTest::newRow("right") << int(Qt::Key_Right) << 3 << 10 << std::optional(4);
        QTest::newRow("left from none") << int(Qt::Key_Left) << -1 << 10 << std::optional(0);
        QTest::newRow("right at the end") << int(Qt::Key_Right) << 9 << 10 << std::optional(9);
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << 1000 << std::optional(10);
        QTest::newRow("page up, small track") << int(Qt::Key_PageUp) << 5 << 50 << std::optional(4);
        QTest::newRow("another key") << int(Qt::Key_A) << 3 << 10 << std::optional<int>();
        QTest::newRow("no point") << int(Qt::Key_Right) << -1 << 0 << std::optional<int>();
    }

    void theKeysMoveTheChosenPoint() {
        QFETCH(int, touche);
        QFETCH(int, choisi);
        QFETCH(int, nombre);
        QFETCH(std::optional<int>, apres);
        QCOMPARE(pointApresTouche(touche, choisi, nombre), apres);
    }

    void theInformationLine_data() {
        QTest::addColumn<QString>("prefixe"); // of every element, as a file may write them
        QTest::addColumn<QString>("interieur");
        QTest::addColumn<std::optional<double>>("distance"); // along the ride written
        QTest::addColumn<QString>("info");
        const std::optional<double> km = 7890.0;
        QTest::newRow("bare") << ""
                              << "" << km << "Point 2 — 7,9 km";
        QTest::newRow("in a track written as it was")
            << ""
            << "" << std::optional<double>() << "Point 2 — hors du parcours écrit";
        QTest::newRow("CDATA name")
            << ""
            << "<name><![CDATA[Col & <Pas>]]></name>" << km << "Col & <Pas> — point 2 — 7,9 km";
        QTest::newRow("elevation and time")
            << ""
            << "<ele>1234.6</ele>\n<time>2024-05-01T08:00:00Z</time>" << km
            << "Point 2 — 7,9 km — altitude 1235 m — 2024-05-01T08:00:00Z";
        QTest::newRow("unreadable elevation")
            << ""
            << "<ele> haut </ele>" << km << "Point 2 — 7,9 km — altitude haut m";
        QTest::newRow("prefixed elevation and time")
            << "ns2:"
            << "<ns2:ele>34.0</ns2:ele>\n<ns2:time>2015-04-05T12:33:48Z</ns2:time>" << km
            << "Point 2 — 7,9 km — altitude 34 m — 2015-04-05T12:33:48Z";
    }

    void theInformationLine() {
        QFETCH(QString, prefixe);
        QFETCH(QString, interieur);
        QFETCH(std::optional<double>, distance);
        QFETCH(QString, info);
        const std::string point = prefixe.toStdString() + "trkpt";
        const TDocument document = documentDuTexte(
            "<" + point + " lat=\"45\" lon=\"5\"/>\n<" + point + " lat=\"45\" lon=\"5.1\">\n" +
            interieur.toStdString() + "\n</" + point + ">\n");
        QCOMPARE(texteInfoPoint(document.points.points[1], 1, distance), info);
    }
};

QTEST_MAIN(TestVue)

#include "test_vue.moc"
