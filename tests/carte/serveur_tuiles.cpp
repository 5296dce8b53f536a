#include "tests/carte/serveur_tuiles.h"

#include <QBuffer>
#include <QImage>
#include <QTcpSocket>

#include <algorithm>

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
    return QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(serverPort());
}

void TServeurTuiles::accueille() {
    while (QTcpSocket* connexion = nextPendingConnection()) {
        ouvertesMax = std::max(ouvertesMax, ++ouvertes_);
        connect(connexion, &QTcpSocket::disconnected, this, [this, connexion] {
            --ouvertes_;
            connexion->deleteLater();
        });
        connect(connexion, &QTcpSocket::readyRead, this, [this, connexion] { repond(connexion); });
    }
}

void TServeurTuiles::repond(QTcpSocket* connexion) {
    const QByteArray demande = connexion->peek(65536);
    if (!demande.contains("\r\n\r\n")) {
        return; // the headers are not all there yet
    }
    connexion->readAll();
    const QList<QByteArray> lignes = demande.split('\n');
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
    const QByteArray corps = corrompues.contains(chemin) ? QByteArray("\x89PNG not really") : png_;
    connexion->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                     QByteArray::number(corps.size()) + "\r\n" + enteteCache +
                     "Set-Cookie: suivi=1\r\nConnection: close\r\n\r\n" + corps);
    connexion->disconnectFromHost();
}
