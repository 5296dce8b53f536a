#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTcpServer>

// A tile server on the loopback for the tests: answers GET /z/x/y.png with a 256 × 256 PNG (or
// with bytes that are no PNG, or a refusal, for the paths it is told), records every request,
// and offers a cookie that a good client never sends back.
class TServeurTuiles : public QTcpServer {
    Q_OBJECT

public:
    TServeurTuiles();

    [[nodiscard]] QString modele() const; // the URL template of its tiles

    QStringList chemins;      // the paths asked for, in order
    QStringList agents;       // the User-Agent of each request
    int avecCookie = 0;       // requests that carried a Cookie header
    int ouvertesMax = 0;      // connections open at once, at most
    QSet<QString> corrompues; // paths answered with bytes that are no PNG
    QByteArray enteteCache = "Cache-Control: max-age=0\r\n";

private:
    void accueille();
    void repond(class QTcpSocket* connexion);

    int ouvertes_ = 0;
    QByteArray png_;
};
