// The map's pure pieces: which tiles a view needs, which bytes are a tile, when a failed tile
// is asked for again.
#include "carte/echecs_tuiles.h"
#include "carte/image_tuile.h"
#include "carte/tuiles_visibles.h"

#include <QBuffer>
#include <QTest>

#include <zlib.h>

#include <set>

// TPlan travels through the test table's columns, and QTest can only store types known to Qt's
// meta-type system. The macro has to stand outside any namespace and before the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(TPlan)

namespace {

// Encodes in memory with Qt's own writer. The buffer writes straight into `octets`, which is
// therefore declared first and outlives it.
QByteArray png(const QImage& image) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

QImage image(QImage::Format format, int cote = 256) {
    QImage resultat(cote, cote, format);
    if (format == QImage::Format_Indexed8) {
        // An indexed image stores positions in its colour table, so entry 0 must exist before the
        // pixels are filled with 0.
        resultat.setColorTable({qRgb(128, 128, 128)});
        resultat.fill(0);
    } else {
        resultat.fill(Qt::gray);
    }
    return resultat;
}

// Appends one PNG chunk: the length of the data, the type, the data, then a checksum. Chunks must
// be added in file order, since each call only appends.
void ajouteMorceau(QByteArray& octets, const QByteArray& type, const QByteArray& donnees) {
    QByteArray morceau;
    // Shifts of 24, 16, 8 and 0 write the highest byte first, as PNG requires: 13 bytes of data
    // give 00 00 00 0D.
    for (int decalage = 24; decalage >= 0; decalage -= 8) {
        morceau.append(static_cast<char>((donnees.size() >> decalage) & 0xFF));
    }
    morceau += type + donnees;
    // The checksum covers type and data but not the four length bytes, hence the start at +4 and
    // the size less 4.
    const auto crc = static_cast<quint32>(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(morceau.constData() + 4),
              static_cast<uInt>(morceau.size() - 4)));
    for (int decalage = 24; decalage >= 0; decalage -= 8) {
        morceau.append(static_cast<char>((crc >> decalage) & 0xFF));
    }
    octets += morceau;
}

// A 256 × 256 grey PNG whose pixels inflate to `octetsPixels` bytes (65,792 is exact).
QByteArray pngGonfle(qsizetype octetsPixels) {
    // Zero is a valid filter byte at the head of a row as well as a pixel value, so any length can
    // be made of it. An exact tile is 256 rows of 1 + 256 bytes, 65,792 in all. Equal bytes also
    // compress very well, which keeps the largest case small.
    const QByteArray pixels(octetsPixels, '\0');
    uLongf taille = compressBound(static_cast<uLong>(pixels.size()));
    QByteArray compresses(static_cast<qsizetype>(taille), '\0');
    // `taille` goes in as the room available and comes back as the length written; the resize then
    // drops the unused tail, which would otherwise end up in the chunk.
    compress2(reinterpret_cast<Bytef*>(compresses.data()), &taille,
              reinterpret_cast<const Bytef*>(pixels.constData()), static_cast<uLong>(pixels.size()),
              9);
    compresses.resize(static_cast<qsizetype>(taille));
    QByteArray octets("\x89PNG\r\n\x1a\n", 8);
    // The header is the same whatever `octetsPixels` is, so a refusal can only come from the
    // amount of pixel data.
    ajouteMorceau(octets, "IHDR", QByteArray::fromHex("00000100000001000800000000"));
    ajouteMorceau(octets, "IDAT", compresses);
    ajouteMorceau(octets, "IEND", {});
    return octets;
}

// Writes the tiles as z/x/y in the order received, so comparing the text checks the order as well
// as the content. No tiles give an empty text.
QString decrit(const std::vector<TTuile>& tuiles) {
    QStringList textes;
    for (const TTuile tuile : tuiles) {
        textes << QStringLiteral("%1/%2/%3").arg(tuile.z).arg(tuile.x).arg(tuile.y);
    }
    return textes.join(QLatin1Char(' '));
}

} // namespace

// QTest pairs each test with the function of the same name ending in _data and runs it once for
// each row added there.
class TestTuiles : public QObject {
    Q_OBJECT

private slots:
    // A scale of 256 × 2^z gives tiles of zoom z. `placees` counts every copy drawn, while
    // `visibles` names each distinct tile once, row by row from the top left, and `anneau` names
    // the tiles around them.
    void theTilesOfAView_data() {
        QTest::addColumn<TPlan>("hautGauche");
        QTest::addColumn<TPlan>("basDroite");
        QTest::addColumn<double>("echelle");
        QTest::addColumn<int>("placees");
        QTest::addColumn<QString>("visibles");
        QTest::addColumn<QString>("anneau");
        // Zoomed out, the world repeats across the view: its one tile is asked for once.
        QTest::newRow("world narrower than the view")
            << TPlan{-2.1, -0.2} << TPlan{2.9, 1.2} << 256.0 << 6 << "0/0/0"
            << "";
        // At zoom 1, x runs from -0.8 to 2.8, so columns -1 to 2 wrap to 1, 0, 1, 0. Two rows make
        // 8 placed copies of 4 tiles. The ring is empty because the neighbouring columns are
        // already visible.
        QTest::newRow("zoom 1, repeated")
            << TPlan{-0.4, 0.1} << TPlan{1.4, 0.9} << 512.0 << 8 << "1/1/0 1/0/0 1/1/1 1/0/1"
            << "";
        // At zoom 6, x runs from 63.36 to 64.64: column 64 wraps to 0. The 2 × 2 visible tiles
        // leave a ring of 12.
        QTest::newRow("across the antimeridian")
            << TPlan{0.99, 0.49} << TPlan{1.01, 0.51} << 256.0 * 64 << 4
            << "6/63/31 6/0/31 6/63/32 6/0/32"
            << "6/62/30 6/63/30 6/0/30 6/1/30 6/62/31 6/1/31 "
               "6/62/32 6/1/32 6/62/33 6/63/33 6/0/33 6/1/33";
        // Beyond the plane's top and bottom there are no tiles, and no ring.
        QTest::newRow("near the north pole")
            << TPlan{0.5, -0.3} << TPlan{0.5 + 1 / 256.0, 1 / 1024.0} << 256.0 * 4 << 1 << "2/2/0"
            << "2/1/0 2/3/0 2/1/1 2/2/1 2/3/1";
        // Both corners have a negative y, and the view must not be pulled back onto row 0.
        QTest::newRow("above the plane")
            << TPlan{0.2, -0.9} << TPlan{0.3, -0.5} << 1024.0 << 0 << ""
            << "";
        // The deepest zoom is 19, however close the view.
        QTest::newRow("deeper than the tiles")
            << TPlan{0.5, 0.5} << TPlan{0.5 + 1e-7, 0.5 + 1e-7} << 256.0 * (1 << 22) << 1
            << "19/262144/262144"
            << "19/262143/262143 19/262144/262143 19/262145/262143 19/262143/262144 "
               "19/262145/262144 19/262143/262145 19/262144/262145 19/262145/262145";
    }

    void theTilesOfAView() {
        QFETCH(TPlan, hautGauche);
        QFETCH(TPlan, basDroite);
        QFETCH(double, echelle);
        QFETCH(int, placees);
        QFETCH(QString, visibles);
        QFETCH(QString, anneau);
        const TTuilesVisibles tuiles = tuilesVisibles(hautGauche, basDroite, echelle);
        QCOMPARE(static_cast<int>(tuiles.placees.size()), placees);
        QCOMPARE(decrit(tuiles.visibles), visibles);
        QCOMPARE(decrit(tuiles.anneau), anneau);
        // The sizes add up only if neither list repeats a tile and no tile is in both, for example
        // 4 + 12 = 16.
        std::set<TTuile> toutes(tuiles.visibles.begin(), tuiles.visibles.end());
        toutes.insert(tuiles.anneau.begin(), tuiles.anneau.end());
        QCOMPARE(toutes.size(), tuiles.visibles.size() + tuiles.anneau.size());
        for (const TTuilePlacee& placee : tuiles.placees) {
            QVERIFY(std::find(tuiles.visibles.begin(), tuiles.visibles.end(), placee.tuile) !=
                    tuiles.visibles.end());
            // The corner is in plane units: row 31 at zoom 6 starts at 31/64. Only y is compared,
            // because the x of a repeated copy lies whole worlds away from its tile's column.
            QCOMPARE(placee.coin.y * (1 << placee.tuile.z), static_cast<double>(placee.tuile.y));
        }
    }

    void onlyATileIsDecoded_data() {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("tuile");
        QTest::newRow("RGB") << png(image(QImage::Format_RGB32)) << true;
        QTest::newRow("RGBA") << png(image(QImage::Format_ARGB32)) << true;
        QTest::newRow("palette") << png(image(QImage::Format_Indexed8)) << true;
        QTest::newRow("grey") << png(image(QImage::Format_Grayscale8)) << true;
        QTest::newRow("grey 16 bits") << png(image(QImage::Format_Grayscale16)) << true;
        QTest::newRow("RGBA 16 bits") << png(image(QImage::Format_RGBA64)) << true;
        QTest::newRow("pixels exactly a tile's") << pngGonfle(256 * 257) << true;
        QTest::newRow("wrong size") << png(image(QImage::Format_RGB32, 512)) << false;
        // The closing chunk takes 12 bytes, so losing 20 damages the pixel data too.
        QTest::newRow("cut short") << png(image(QImage::Format_RGB32)).chopped(20) << false;
        QTest::newRow("no PNG") << QByteArray("<html>Not found</html>") << false;
        QTest::newRow("empty") << QByteArray() << false;
        // 65,536 bytes fill 255 rows of 257 and leave a single byte for the last one.
        QTest::newRow("pixels a row short") << pngGonfle(256 * 256) << false;
        // 64 kilobytes that inflate to 64 MB: refused at once, never inflated whole.
        QTest::newRow("inflation bomb") << pngGonfle(64 * 1024 * 1024) << false;
    }

    void onlyATileIsDecoded() {
        QFETCH(QByteArray, octets);
        QFETCH(bool, tuile);
        const QImage decodee = imageTuile(octets);
        // A null image is how a refusal is told, so one comparison serves both outcomes.
        QCOMPARE(!decodee.isNull(), tuile);
        if (tuile) {
            QCOMPARE(decodee.size(), QSize(256, 256));
        }
    }

    // A minute after the first failure, then twice as long after each; the reason said is
    // the latest among the tiles given.
    void aFailedTileWaitsLongerAfterEachFailure() {
        using namespace std::chrono_literals;
        TEchecsTuiles echecs(60s);
        // Times are passed in by hand, so the test never has to sleep.
        const TEchecsTuiles::THorloge::time_point t0{};
        const TTuile a{3, 1, 1};
        const TTuile b{3, 2, 1};
        QVERIFY(!echecs.enAttente(a, t0));
        echecs.note(a, QStringLiteral("A"), t0);
        QVERIFY(echecs.enAttente(a, t0 + 59s));
        QVERIFY(!echecs.enAttente(a, t0 + 60s));
        QVERIFY(!echecs.enAttente(b, t0));
        echecs.note(a, QStringLiteral("A2"), t0 + 60s);
        // The second wait counts from the second failure: 60 s + 120 s after t0.
        QVERIFY(echecs.enAttente(a, t0 + 60s + 119s));
        QVERIFY(!echecs.enAttente(a, t0 + 60s + 120s));
        // Forty doublings of a minute would overflow a 64-bit count of nanoseconds. The wait must
        // stop growing instead, somewhere above 23 hours and at 24 at most.
        for (int i = 0; i < 40; ++i) {
            echecs.note(b, QStringLiteral("B"), t0);
        }
        QVERIFY(echecs.enAttente(b, t0 + 23h));
        QVERIFY(!echecs.enAttente(b, t0 + 24h));
        // B is expected although its failures carry t0, earlier than A2's time, so the time given
        // to `note` does not decide which reason is the latest.
        QCOMPARE(echecs.raison(std::vector{a, b}), QStringLiteral("B"));
        QCOMPARE(echecs.raison(std::vector{a}), QStringLiteral("A2"));
        // Forgetting a tile clears both its reason and its wait, even after forty failures.
        echecs.oublie(b);
        QCOMPARE(echecs.raison(std::vector{b}), QString());
        QVERIFY(!echecs.enAttente(b, t0));
    }
};

// QImage works without a GUI application, so these tests run where there is no display.
QTEST_GUILESS_MAIN(TestTuiles)

#include "test_tuiles.moc"
