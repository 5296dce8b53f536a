// How the view looks: every text it draws readable against what is behind it, in a light and
// in a dark theme; its bands and boxes clear of each other at every size; its focus frame.
#include "tests/support/document_texte.h"
#include "track/lecture.h"
#include "vue/couleurs_vue.h"
#include "vue/disposition.h"
#include "vue/drapeaux.h"
#include "vue/surimpressions.h"
#include "vue/vue_trace.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <QWheelEvent>

#include <map>

namespace {

// A loop of five points, and a walk whose end is far from its start.
const std::string boucle = "<trkpt lat=\"45\" lon=\"5\"/>\n<trkpt lat=\"45.01\" lon=\"5.01\"/>\n"
                           "<trkpt lat=\"45.02\" lon=\"5\"/>\n<trkpt lat=\"45.01\" lon=\"4.99\"/>\n"
                           "<trkpt lat=\"45.0001\" lon=\"5\"/>\n";
const std::string aller = "<trkpt lat=\"45\" lon=\"5\"/>\n<trkpt lat=\"45.01\" lon=\"5.01\"/>\n"
                          "<trkpt lat=\"45.02\" lon=\"5.03\"/>\n";

// A dark theme as a desktop gives one: dark window and base colours, light texts.
QPalette paletteSombre() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, QColor(238, 238, 236));
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    palette.setColor(QPalette::Text, QColor(238, 238, 236));
    palette.setColor(QPalette::Button, QColor(53, 53, 53));
    palette.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    palette.setColor(QPalette::PlaceholderText, QColor(238, 238, 236, 128));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

QPalette palette(const QString& theme) {
    return theme == QLatin1String("sombre") ? paletteSombre()
                                            : QApplication::style()->standardPalette();
}

// The contrast of a text with what is behind it, read from the pixels of `zone`: behind it,
// the colour that most of the zone has; the text, the pixel that stands out most from it. The
// view draws without antialiasing here, so a text's pixels have its pen's own colour.
double contrasteTexte(const QImage& image, const QRect& zone) {
    std::map<QRgb, int> nombres;
    const QRect dedans = zone.intersected(image.rect());
    for (int y = dedans.top(); y <= dedans.bottom(); ++y) {
        for (int x = dedans.left(); x <= dedans.right(); ++x) {
            ++nombres[image.pixel(x, y)];
        }
    }
    if (nombres.empty()) {
        return 0;
    }
    const QColor fond = std::max_element(nombres.begin(), nombres.end(), [](auto a, auto b) {
                            return a.second < b.second;
                        })->first;
    double meilleur = 1;
    for (const auto& [pixel, nombre] : nombres) {
        meilleur = std::max(meilleur, contraste(fond, QColor(pixel)));
    }
    return meilleur;
}

void sansLissage(QWidget& widget) {
    QFont police = widget.font();
    police.setStyleStrategy(QFont::NoAntialias);
    widget.setFont(police);
}

// Where the text of the map's box stands, in the view's pixels.
QRect texteCase(const QCheckBox& caseCarte) {
    QStyleOptionButton option;
    option.initFrom(&caseCarte);
    option.text = caseCarte.text();
    return caseCarte.style()
        ->subElementRect(QStyle::SE_CheckBoxContents, &option, &caseCarte)
        .translated(caseCarte.pos());
}

} // namespace

class TestApparence : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void everyTextIsReadable_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("gpx");
        QTest::addColumn<bool>("survol");
        for (const char* theme : {"clair", "sombre"}) {
            const QString nom = QString::fromLatin1(theme);
            QTest::addRow("%s, a loop", theme) << nom << QString::fromStdString(boucle) << false;
            QTest::addRow("%s, no loop", theme) << nom << QString::fromStdString(aller) << false;
            QTest::addRow("%s, a point under the mouse", theme)
                << nom << QString::fromStdString(boucle) << true;
        }
    }

    void everyTextIsReadable() {
        QFETCH(QString, theme);
        QFETCH(QString, gpx);
        QFETCH(bool, survol);
        const TDocument document = documentDuTexte(gpx.toStdString());
        TVueTrace vue(nullptr);
        vue.setPalette(palette(theme));
        sansLissage(vue);
        vue.resize(420, 360);
        TFournisseurTuiles fond(QString{});
        vue.fixeFond(&fond, false);
        vue.montre(document.points,
                   {{.points = {0, document.points.points.size()},
                     .noteSegments = QStringLiteral("2 segments réunis en un seul")}},
                   {}, {{.lat = 45.015, .lon = 5.002, .nom = "Refuge"}});
        QTRY_VERIFY(vue.pret());
        vue.choisit(2);
        if (survol) {
            const QPointF point = vue.pixelDuPoint(1);
            QMouseEvent mouvement(QEvent::MouseMove, point, vue.mapToGlobal(point), Qt::NoButton,
                                  Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&vue, &mouvement);
            QVERIFY(!vue.texteInfo().isEmpty());
        }
        const QImage image = vue.grab().toImage();
        const TDisposition& places = vue.disposition();
        std::vector<std::pair<QString, QRect>> textes = {
            {QStringLiteral("loop line"), places.texteBoucle},
            {QStringLiteral("segments"), places.texteSegments},
            {QStringLiteral("bottom line"), places.texteBas},
            {QStringLiteral("scale"), places.texteEchelle},
            {QStringLiteral("map box"), texteCase(*vue.caseCarte())}};
        QVERIFY(places.etiquettes.size() >= 2);
        for (const QRectF& etiquette : places.etiquettes) {
            // Inside the rounded corners, which let the track show.
            textes.emplace_back(QStringLiteral("label"),
                                etiquette.toAlignedRect().adjusted(3, 2, -3, -2));
        }
        QCOMPARE(places.nomsDrapeaux.size(), 1U);
        QVERIFY(places.nomsDrapeaux[0].has_value());
        textes.emplace_back(QStringLiteral("waypoint"),
                            places.nomsDrapeaux[0]->toAlignedRect().adjusted(3, 2, -3, -2));
        for (const auto& [nom, zone] : textes) {
            const double mesure = contrasteTexte(image, zone);
            QVERIFY2(mesure >= 4.5, qPrintable(nom + QStringLiteral(": %1").arg(mesure)));
        }
    }

    // Waypoints at the markers' places and crowded at one place: each name shown covers no
    // marker, no marker's label, no box, no flag and no other name, and a name without a free
    // place is left out; a waypoint out of sight is not drawn.
    void waypointNamesCoverNothingTheMarkersShow() {
        const TDocument document = documentDuTexte(boucle);
        TVueTrace vue(nullptr);
        sansLissage(vue);
        vue.resize(600, 500);
        std::vector<TWaypoint> waypoints = {{.lat = 45, .lon = 5, .nom = "Au départ"},
                                            {.lat = 45.02, .lon = 5, .nom = "Au nouveau départ"},
                                            {.lat = 10, .lon = 10, .nom = "Hors de vue"},
                                            {.lat = 45.01, .lon = 4.99, .nom = ""}};
        for (int i = 0; i < 12; ++i) {
            waypoints.push_back({.lat = 45.01, .lon = 5.01, .nom = "Foule " + std::to_string(i)});
        }
        vue.montre(document.points, {}, {}, waypoints);
        QTRY_VERIFY(vue.pret());
        vue.choisit(2);
        // Zoomed out, the track stands clear of the bands: the names have room beside it.
        const QPointF centre = QRectF(vue.rect()).center();
        QWheelEvent molette(centre, vue.mapToGlobal(centre), {}, {0, -360}, Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&vue, &molette);
        (void)vue.grab();
        const TDisposition& places = vue.disposition();
        QCOMPARE(places.drapeaux.size(), waypoints.size() - 1);
        QCOMPARE(places.nomsDrapeaux.size(), places.drapeaux.size());
        const std::vector<QRect> boites = places.boites();
        std::vector<QRectF> pris(boites.begin(), boites.end());
        pris.insert(pris.end(), places.etiquettes.begin(), places.etiquettes.end());
        for (const std::size_t point : {0U, 2U}) { // the start and end, the new start
            const double rayon = 11;
            pris.emplace_back(vue.pixelDuPoint(point) - QPointF(rayon, rayon),
                              QSizeF(2 * rayon, 2 * rayon));
        }
        for (const QPointF pied : places.drapeaux) {
            pris.push_back(cadreDrapeau(pied));
        }
        int montres = 0;
        for (const std::optional<QRectF>& nom : places.nomsDrapeaux) {
            if (!nom) {
                continue;
            }
            ++montres;
            QVERIFY(QRectF(vue.rect()).contains(*nom));
            for (const QRectF& autre : pris) {
                // Less than a millionth of a pixel is only rounding of fractional places.
                const QRectF commun = nom->intersected(autre);
                QVERIFY2(commun.width() * commun.height() < 1e-6,
                         qPrintable(QStringLiteral("%1,%2 %3,%4")
                                        .arg(nom->x())
                                        .arg(nom->y())
                                        .arg(autre.x())
                                        .arg(autre.y())));
            }
            pris.push_back(*nom);
        }
        QVERIFY(places.nomsDrapeaux[0].has_value() && places.nomsDrapeaux[1].has_value());
        QVERIFY(!places.nomsDrapeaux[2].has_value()); // no name: the flag alone
        QVERIFY(montres >= 5);
        QVERIFY(montres < static_cast<int>(places.nomsDrapeaux.size()) - 1);
    }

    void theMessagesAreReadable_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("clair") << "clair";
        QTest::newRow("sombre") << "sombre";
    }

    void theMessagesAreReadable() {
        QFETCH(QString, theme);
        TVueTrace vue(nullptr);
        vue.setPalette(palette(theme));
        sansLissage(vue);
        vue.resize(420, 360);
        const QImage image = vue.grab().toImage();
        const double mesure = contrasteTexte(image, QRect(0, 150, 420, 60));
        QVERIFY2(mesure >= 4.5, qPrintable(QString::number(mesure)));
    }

    // The credit on its box, over a light map and over a dark one.
    void theMapsCreditIsReadable_data() { theMessagesAreReadable_data(); }

    void theMapsCreditIsReadable() {
        QFETCH(QString, theme);
        for (const QColor carte : {QColor(Qt::white), QColor(Qt::black), QColor(170, 200, 230)}) {
            QImage image(300, 120, QImage::Format_ARGB32);
            image.fill(carte);
            QPainter peintre(&image);
            QFont police = peintre.font();
            police.setStyleStrategy(QFont::NoAntialias);
            peintre.setFont(police);
            const TDisposition places =
                disposition(image.size(), peintre.fontMetrics(),
                            {.boucle = {},
                             .segments = {},
                             .bas = {},
                             .echelle = QStringLiteral("200 m"),
                             .longueurEchelle = 80,
                             .attribution = QStringLiteral("© OpenStreetMap")});
            peintAttribution(peintre, places, QStringLiteral("© OpenStreetMap"),
                             couleursVue(palette(theme)));
            peintre.end();
            const double mesure = contrasteTexte(image, places.texteAttribution);
            QVERIFY2(mesure >= 4.5, qPrintable(carte.name() + QStringLiteral(": %1").arg(mesure)));
        }
    }

    // At every size the view may get, down to a narrow strip: every box in the view, none over
    // another, every text within its place.
    void theBoxesNeverCoverEachOther_data() {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<bool>("carte");
        for (const QSize taille : {QSize(600, 560), QSize(190, 460), QSize(300, 240)}) {
            QTest::addRow("%dx%d", taille.width(), taille.height()) << taille << false;
            QTest::addRow("%dx%d with a map", taille.width(), taille.height()) << taille << true;
        }
    }

    void theBoxesNeverCoverEachOther() {
        QFETCH(QSize, taille);
        QFETCH(bool, carte);
        const QFontMetrics mesures(QApplication::font());
        const TContenuVue contenu{
            .boucle =
                QStringLiteral("Attention\u00A0: départ et arrivée à 27,2 km — ce n'est pas une "
                               "boucle"),
            .segments = QStringLiteral("3 segments réunis en un seul"),
            .bas = QStringLiteral("Col de la Croix de Fer — point 1234 — 27,2 km — altitude "
                                  "2067 m — 2024-05-01T08:00:00Z"),
            .echelle = QStringLiteral("500 m"),
            .longueurEchelle = 110,
            .caseCarte = QSize(mesures.horizontalAdvance(QStringLiteral("Fond de carte")) + 24,
                               mesures.height() + 6),
            .attribution =
                carte ? QStringLiteral("© les contributeurs d'OpenStreetMap") : QString()};
        const TDisposition places = disposition(taille, mesures, contenu);
        const std::vector<QRect> boites = places.boites();
        for (std::size_t i = 0; i < boites.size(); ++i) {
            QVERIFY2(QRect(QPoint(), taille).contains(boites[i]), qPrintable(QString::number(i)));
            for (std::size_t j = 0; j < i; ++j) {
                QVERIFY2(!boites[i].intersects(boites[j]),
                         qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
            }
        }
        const std::vector<std::pair<QRect, QString>> textes = {
            {places.texteBoucle, contenu.boucle},
            {places.texteSegments, contenu.segments},
            {places.texteBas, contenu.bas},
            {places.texteEchelle, contenu.echelle},
            {places.texteAttribution, contenu.attribution}};
        for (const auto& [place, texte] : textes) {
            if (texte.isEmpty()) {
                continue;
            }
            const QRect besoin =
                mesures.boundingRect(place, Qt::AlignLeft | Qt::TextWordWrap, texte);
            QVERIFY2(besoin.width() <= place.width() && besoin.height() <= place.height(),
                     qPrintable(texte));
        }
        QVERIFY(places.barreEchelle.width() >= 110);
        QVERIFY(places.echelle.contains(places.barreEchelle));
    }

    // The map's box moves up or down as the bottom line wraps onto more lines or fewer (a
    // point under the mouse in a narrow view): on the screen, it shows whole at its new place.
    void theMapsBoxShowsWhereItMoves() {
        const TDocument document = documentDuTexte(boucle);
        TVueTrace vue(nullptr);
        vue.resize(160, 360);
        TFournisseurTuiles fond(QString{});
        vue.fixeFond(&fond, false);
        vue.montre(document.points, {});
        vue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vue));
        QTRY_VERIFY(vue.pret());
        QTRY_COMPARE(vue.caseCarte()->geometry(), vue.disposition().caseCarte);
        const QRect avant = vue.caseCarte()->geometry();
        const QPointF point = vue.pixelDuPoint(1);
        QMouseEvent mouvement(QEvent::MouseMove, point, vue.mapToGlobal(point), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&vue, &mouvement);
        QVERIFY(!vue.texteInfo().isEmpty());
        QTRY_VERIFY(vue.caseCarte()->geometry() != avant);
        QTRY_COMPARE(vue.caseCarte()->geometry(), vue.disposition().caseCarte);
        QCoreApplication::processEvents();
        const QRect place = vue.caseCarte()->geometry();
        const QImage ecran = vue.screen()->grabWindow(vue.winId()).toImage().copy(place);
        QCOMPARE(ecran.convertToFormat(QImage::Format_RGB32),
                 vue.caseCarte()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // With the keyboard focus the view has a frame in the theme's highlight colour.
    void theFocusFrameShows() {
        QWidget fenetre;
        auto* vue = new TVueTrace(&fenetre);
        vue->setGeometry(10, 10, 300, 200);
        fenetre.show();
        fenetre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
        const QColor surlignage = vue->palette().color(QPalette::Highlight);
        const QPoint bord(0, 100);
        vue->setFocus();
        QVERIFY(vue->hasFocus());
        QCOMPARE(vue->grab().toImage().pixelColor(bord), surlignage);
        vue->clearFocus();
        QVERIFY(vue->grab().toImage().pixelColor(bord) != surlignage);
    }
};

QTEST_MAIN(TestApparence)

#include "test_apparence.moc"
