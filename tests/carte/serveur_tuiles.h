#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTcpServer>

// A tile server on the loopback for the tests: answers GET /z/x/y.png with a 256 × 256 PNG, or
// in the way it is told for a path, records every request, and offers a cookie that a good
// client never sends back.
class TServeurTuiles : public QTcpServer {
    Q_OBJECT

public:
    // How the server answers a path.
    enum class TConduite {
        tuile,         // the PNG, or the body given in `corps`
        corrompue,     // bytes that are no PNG
        refus,         // 404 with a page of HTML
        sansFin,       // 200, then body bytes as fast as they go, never ending
        muette,        // reads the request and never answers
        goutteAGoutte, // 200 and a Content-Length, then a byte every 100 ms
        redirection,   // 302 to `redirection`
    };

    TServeurTuiles();

    [[nodiscard]] QString modele() const; // the URL template of its tiles
    [[nodiscard]] QString url(const QString& chemin) const;

    QStringList chemins;                // the paths asked for, in order
    QStringList agents;                 // the User-Agent of each request
    int avecCookie = 0;                 // requests that carried a Cookie header
    int ouvertesMax = 0;                // connections open at once, at most
    qint64 octetsEnvoyes = 0;           // by the endless bodies
    QMap<QString, TConduite> conduites; // by path; a path not here gets its tile
    QMap<QString, QByteArray> corps;    // bodies other than the PNG, by path
    QString redirection;                // where redirections go
    int delai = 0;                      // milliseconds before each answer
    QByteArray enteteCache = "Cache-Control: max-age=0\r\n";

private:
    void accueille();
    void repond(class QTcpSocket* connexion);
    void envoie(QTcpSocket* connexion, const QString& chemin);

    int ouvertes_ = 0;
    QByteArray png_;
};
