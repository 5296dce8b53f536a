#pragma once

#include "carte/source_tuiles.h"

#include <QCache>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPixmap>

#include <map>
#include <optional>
#include <set>
#include <vector>

class QNetworkDiskCache;
class QNetworkReply;

// Fetches map tiles as a good citizen of the tile server: a User-Agent that names the program,
// no cookies, at most two requests at once, only the tiles asked for (requests for tiles no
// longer wanted are cancelled), and a disk cache that keeps every tile at least a week, so
// that a second look at the same place asks the server nothing. A tile that is not a 256 ×
// 256 PNG is dropped and not kept. Nothing here ever blocks: tiles arrive on `change`.
class TFournisseurTuiles : public QObject {
    Q_OBJECT

public:
    // `dossierCache`: where tiles are kept on disk.
    explicit TFournisseurTuiles(const QString& dossierCache, QObject* parent = nullptr);

    // Where tiles come from; none, with what is wrong, when the configured source is unusable.
    void fixeSource(const std::optional<TSourceTuiles>& source, const QString& probleme = {});
    [[nodiscard]] const std::optional<TSourceTuiles>& source() const { return source_; }

    // The tiles wanted now, most wanted first. The missing ones are fetched; a tile that
    // failed is tried again at the next call, that is when the view moves.
    void demande(const std::vector<TTuile>& voulues);
    // A tile in memory, or none.
    [[nodiscard]] const QPixmap* image(TTuile tuile) const;
    // Empty while tiles come; else what keeps the map from showing, for the view to say.
    [[nodiscard]] const QString& etat() const { return etat_; }

    static constexpr int cote = 256; // pixels of a tile
    static constexpr int enCoursMax = 2;

signals:
    // A tile arrived, or the state changed.
    void change();

private:
    void lanceSuivantes();
    void termine(QNetworkReply* reponse, TTuile tuile);
    void garde(QNetworkReply* reponse, TTuile tuile, const QByteArray& octets);

    QNetworkAccessManager reseau_;
    QNetworkDiskCache* cache_; // owned by reseau_
    std::optional<TSourceTuiles> source_;
    std::vector<TTuile> attente_;
    std::map<TTuile, QNetworkReply*> enCours_;
    std::set<TTuile> echouees_;
    QCache<quint64, QPixmap> images_;
    QString etat_;
};
