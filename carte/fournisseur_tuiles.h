#pragma once

#include "carte/decodeur_tuiles.h"
#include "carte/echecs_tuiles.h"
#include "carte/source_tuiles.h"

#include <QCache>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPixmap>
#include <QRectF>

#include <chrono>
#include <map>
#include <optional>
#include <vector>

class QNetworkDiskCache;
class QNetworkReply;

// How the tiles are fetched; the tests shorten the waits.
struct TPolitiqueTuiles {
    // Real tiles weigh a few tens of kilobytes: a longer body is cut off and refused.
    qint64 octetsMax = qint64{1024} * 1024;
    // A transfer that brings less than octetsParSilence in this time has stalled (a server that
    // sends a byte a second makes no progress) and is abandoned.
    std::chrono::milliseconds silence{10'000};
    qint64 octetsParSilence = 1024;
    // Before a tile that failed is asked for again; doubled at each new failure.
    std::chrono::milliseconds premiereAttente{60'000};
    int redirectionsMax = 3;
};

// The image to draw for a tile: its own, or the part of a coarser one that covers it.
struct TImageTuile {
    const QPixmap* image;
    QRectF source; // in the image's pixels
};

// Fetches map tiles as a good citizen of the tile server: a User-Agent that names the program,
// no cookies, at most two requests at once, only the tiles asked for (requests for tiles no
// longer wanted are cancelled), a failed tile not asked for again for a while, and a disk cache
// that keeps every tile at least a week, so that a second look at the same place asks the
// server nothing. Bodies are capped, stalled transfers abandoned, redirects limited, and tiles
// decoded on a thread of their own with bounded work: a tile that is not a 256 × 256 PNG is
// dropped and not kept. Nothing here ever blocks: tiles arrive on `tuileArrivee`.
class TFournisseurTuiles : public QObject {
    Q_OBJECT

public:
    // `dossierCache`: where tiles are kept on disk.
    explicit TFournisseurTuiles(const QString& dossierCache, QObject* parent = nullptr,
                                const TPolitiqueTuiles& politique = {});

    // Where tiles come from; none, with what is wrong, when the configured source is unusable.
    void fixeSource(const std::optional<TSourceTuiles>& source, const QString& probleme = {});
    [[nodiscard]] const std::optional<TSourceTuiles>& source() const { return source_; }

    // The tiles wanted now: those in view, then those around it. The missing ones are fetched,
    // in that order, except those that failed too recently.
    void demande(const std::vector<TTuile>& visibles, const std::vector<TTuile>& autour);
    // The image to draw for a tile: its own once it has come, else the nearest coarser one in
    // memory (up to niveauxPlusGrossiers levels up), or none.
    [[nodiscard]] std::optional<TImageTuile> imageOuPlusGrossiere(TTuile tuile) const;
    // Empty while tiles come; else why tiles in view are missing, for the view to say.
    [[nodiscard]] const QString& etat() const { return etat_; }

    static constexpr int enCoursMax = 2;
    static constexpr int niveauxPlusGrossiers = 8;

signals:
    void tuileArrivee();
    void etatChange();

private:
    // A request under way, and why it was abandoned when this side abandons it.
    struct TTransfert {
        QNetworkReply* reponse = nullptr;
        QByteArray corps = {}; // taken from the reply as it comes, so that Qt holds little of it
        qint64 recusAuControle = 0;
        int redirections = 0;
        QString abandon = {};
    };
    // A tile's bytes on the decoding thread.
    struct TDecodage {
        TTuile tuile;
        QUrl url;
        bool duCache = false;
    };

    void prevoitLancement();
    void lanceSuivantes();
    void lance(TTuile tuile, const QUrl& url, int redirections);
    void redirige(TTuile tuile, const QUrl& vers, int faites);
    void abandonne(TTuile tuile, const QString& raison);
    void progresse(TTuile tuile, qint64 total);
    void recoitOctets(TTuile tuile);
    void controle(TTuile tuile);
    void termine(QNetworkReply* reponse, TTuile tuile);
    void recoitImage(quint64 numero, const QImage& image);
    void echoue(TTuile tuile, const QString& raison);
    void gardeUneSemaine(const QUrl& url);
    void metAJourEtat();
    [[nodiscard]] bool manquante(TTuile tuile) const;

    TPolitiqueTuiles politique_;
    QNetworkAccessManager reseau_;
    QNetworkDiskCache* cache_; // owned by reseau_
    TDecodeurTuiles decodeur_;
    std::optional<TSourceTuiles> source_;
    QString probleme_;
    std::vector<TTuile> visibles_;
    std::vector<TTuile> attente_;
    bool lancementPrevu_ = false;
    std::map<TTuile, TTransfert> enCours_;
    std::map<quint64, TDecodage> decodages_;
    quint64 numeroDecodage_ = 0;
    TEchecsTuiles echecs_;
    QCache<quint64, QPixmap> images_;
    QString etat_;
};
