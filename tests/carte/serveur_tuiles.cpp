/*
 * Answers tile requests from inside the test's own event loop, so nothing moves unless that loop
 * runs. A new connection is counted and wired up, its request is recorded once the headers are
 * complete, and the answer leaves after the delay in the manner set for its path. A test fills the
 * public maps and settings beforehand and reads the records afterwards. Endless answers are driven
 * by a timer tied to their socket.
 */
#include "tests/carte/serveur_tuiles.h"

#include <QBuffer>
#include <QImage>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

// Writes `morceau` every `periode` ms until the connection goes; counts what it wrote.
void envoieSansFin(QTcpSocket* connexion, const QByteArray& morceau, int periode, qint64* compte) {
    // As a child of the connection, the timer is destroyed with it and never writes to a dead
    // socket.
    auto* minuterie = new QTimer(connexion);
    QObject::connect(minuterie, &QTimer::timeout, connexion, [connexion, morceau, compte] {
        // Only as fast as the client reads: the kernel's buffers stay small.
        if (connexion->state() == QAbstractSocket::ConnectedState &&
            connexion->bytesToWrite() < 4 * morceau.size()) {
            *compte += connexion->write(morceau);
        }
    });
    minuterie->start(periode);
}

} // namespace

TServeurTuiles::TServeurTuiles() {
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(200, 220, 200));
    QBuffer tampon(&png_);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, &TServeurTuiles::accueille);
}

QString TServeurTuiles::modele() const {
    return url(QStringLiteral("/{z}/{x}/{y}.png"));
}

QString TServeurTuiles::url(const QString& chemin) const {
    return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()) + chemin;
}

void TServeurTuiles::accueille() {
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket* connexion = nextPendingConnection()) {
        ouvertesMax = std::max(ouvertesMax, ++ouvertes_);
        connect(connexion, &QTcpSocket::disconnected, this, [this, connexion] {
            --ouvertes_;
            // Deleted later, since the socket is still emitting the signal that runs this.
            connexion->deleteLater();
        });
        connect(connexion, &QTcpSocket::readyRead, this, [this, connexion] { repond(connexion); });
    }
}

void TServeurTuiles::repond(QTcpSocket* connexion) {
    // Peeked, not read: headers that come in pieces stay in the buffer and are seen whole at a
    // later readyRead.
    const QByteArray demande = connexion->peek(65536);
    if (!demande.contains("\r\n\r\n")) {
        return; // the headers are not all there yet
    }
    // Emptied so that more incoming bytes do not get the same request recorded and answered again.
    connexion->readAll();
    const QList<QByteArray> lignes = demande.split('\n');
    // "GET /5/1/10.png HTTP/1.1" gives "/5/1/10.png"; a first line without a space gives an empty
    // path.
    const QString chemin = QString::fromLatin1(lignes.first().split(' ').value(1));
    chemins << chemin;
    for (const QByteArray& ligne : lignes) {
        if (ligne.toLower().startsWith("user-agent:")) {
            agents << QString::fromLatin1(ligne.mid(11).trimmed());
        }
        if (ligne.toLower().startsWith("cookie:")) {
            ++avecCookie;
        }
    }
    // The connection is the timer's context: if it is destroyed during the delay, no answer is
    // attempted.
    QTimer::singleShot(delai, connexion, [this, connexion, chemin] { envoie(connexion, chemin); });
}

void TServeurTuiles::envoie(QTcpSocket* connexion, const QString& chemin) {
    const QByteArray entete200 = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n" + enteteCache;
    switch (conduites.value(chemin, TConduite::tuile)) {
    case TConduite::tuile:
    case TConduite::corrompue: {
        // A path with no entry yields the enum's zero value, which is `tuile`, so it takes its own
        // body or the PNG.
        const QByteArray octets = conduites.value(chemin) == TConduite::corrompue
                                      ? QByteArray("\x89PNG not really")
                                      : corps.value(chemin, png_);
        connexion->write(entete200 + "Content-Length: " + QByteArray::number(octets.size()) +
                         "\r\nSet-Cookie: suivi=1\r\nConnection: close\r\n\r\n" + octets);
        // The socket closes only after the bytes still waiting have been written.
        connexion->disconnectFromHost();
        return;
    }
    case TConduite::refus: {
        const QByteArray page = "<html><body>Not found</body></html>";
        connexion->write("HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: " +
                         QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
        connexion->disconnectFromHost();
        return;
    }
    case TConduite::sansFin:
        connexion->write(entete200 + "Connection: close\r\n\r\n");
        envoieSansFin(connexion, QByteArray(64 * 1024, 'x'), 1, &octetsEnvoyes);
        return;
    // The connection stays open and goes on counting in ouvertes_ until it is disconnected.
    case TConduite::muette:
        return;
    case TConduite::goutteAGoutte:
        // At ten bytes a second, the announced length would take about 2000 seconds: the client
        // keeps receiving, yet is far from a whole tile.
        connexion->write(entete200 + "Content-Length: 20000\r\nConnection: close\r\n\r\n");
        envoieSansFin(connexion, QByteArray(1, 'x'), 100, &octetsEnvoyes);
        return;
    case TConduite::redirection:
        connexion->write("HTTP/1.1 302 Found\r\nLocation: " + redirection.toUtf8() +
                         "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        connexion->disconnectFromHost();
        return;
    }
}
