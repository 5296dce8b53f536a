/*
 * Fetches wanted tiles over the network and keeps them as pixmaps in memory and as files in a disk
 * cache. demande() sets the queue, lanceSuivantes() starts requests while there is room, and
 * termine() receives each finished reply, passes good ones to garde() and starts the next. garde()
 * decodes on the calling thread, stores the pixmap and signals `change`. A request is known by its
 * tile in enCours_, and leaves it when its reply finishes.
 */
#include "carte/tuiles.h"

#include <QBuffer>
#include <QDateTime>
#include <QImageReader>
#include <QNetworkDiskCache>
#include <QNetworkReply>

#include <algorithm>

namespace {

constexpr qint64 tailleCache = qint64{200} * 1024 * 1024;
constexpr int joursMinimum = 7;
// Each insertion has the default cost of 1, so the limit is a number of images, not of bytes.
constexpr int imagesEnMemoire = 256; // about 64 MB of pixels

// One number per tile: y in the low 29 bits, x in the next 29, z from bit 58. Tile 1/1/0 gives
// 2^58 + 2^29.
quint64 cle(TTuile tuile) {
    return (quint64(tuile.z) << 58) | (quint64(tuile.x) << 29) | quint64(tuile.y);
}

const QByteArray agent =
    QByteArrayLiteral("Vireloup/" VIRELOUP_VERSION " (desktop GPX track tool)");

} // namespace

TFournisseurTuiles::TFournisseurTuiles(const QString& dossierCache, QObject* parent)
    : QObject(parent), cache_(new QNetworkDiskCache(&reseau_)), images_(imagesEnMemoire) {
    cache_->setCacheDirectory(dossierCache);
    cache_->setMaximumCacheSize(tailleCache);
    reseau_.setCache(cache_);
}

void TFournisseurTuiles::fixeSource(const std::optional<TSourceTuiles>& source,
                                    const QString& probleme) {
    for (auto& [tuile, reponse] : std::map(enCours_)) {
        reponse->abort();
    }
    attente_.clear();
    images_.clear();
    source_ = source;
    etat_ = source ? QString() : probleme;
    emit change();
}

void TFournisseurTuiles::demande(const std::vector<TTuile>& voulues) {
    if (!source_) {
        return;
    }
    echouees_.clear();
    const std::set<TTuile> ensemble(voulues.begin(), voulues.end());
    // Walks a copy, as abort() leads to termine(), which erases from enCours_ during the loop.
    for (auto& [tuile, reponse] : std::map(enCours_)) {
        if (!ensemble.contains(tuile)) {
            reponse->abort(); // finished() follows, with OperationCanceledError
        }
    }
    attente_.clear();
    // Keeps the caller's order, so the tiles listed first are requested first.
    for (const TTuile tuile : voulues) {
        if (!images_.contains(cle(tuile)) && !enCours_.contains(tuile)) {
            attente_.push_back(tuile);
        }
    }
    lanceSuivantes();
}

const QPixmap* TFournisseurTuiles::image(TTuile tuile) const {
    // Null when the tile is not in memory. The cache keeps ownership, so the pointer must not be
    // held across a later insertion, which may evict the image.
    return images_.object(cle(tuile));
}

void TFournisseurTuiles::lanceSuivantes() {
    // The source is read without a test inside the loop, which relies on the queue being filled
    // only by demande(), after its own check.
    while (enCours_.size() < enCoursMax && !attente_.empty()) {
        const TTuile tuile = attente_.front();
        attente_.erase(attente_.begin());
        QNetworkRequest requete(source_->url(tuile));
        requete.setHeader(QNetworkRequest::UserAgentHeader, agent);
        // Cookies neither sent nor kept.
        requete.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        requete.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::PreferCache);
        QNetworkReply* reponse = reseau_.get(requete);
        enCours_[tuile] = reponse;
        connect(reponse, &QNetworkReply::finished, this,
                [this, reponse, tuile] { termine(reponse, tuile); });
    }
}

void TFournisseurTuiles::termine(QNetworkReply* reponse, TTuile tuile) {
    reponse->deleteLater();
    // The entry is removed only if it is still this reply's: a newer request for the same tile
    // must keep its slot.
    if (enCours_.contains(tuile) && enCours_[tuile] == reponse) {
        enCours_.erase(tuile);
    }
    const QNetworkReply::NetworkError erreur = reponse->error();
    // A cancelled request is no failure: it leaves the message alone and only frees a slot.
    if (erreur == QNetworkReply::OperationCanceledError) {
        lanceSuivantes();
        return;
    }
    if (erreur != QNetworkReply::NoError) {
        echouees_.insert(tuile);
        // The attribute is absent when no HTTP answer came, and then reads as 0: a 403 gives the
        // refusal message, a lost connection the offline one.
        const int statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        etat_ = statut > 0 ? QStringLiteral("Carte indisponible : le serveur refuse les tuiles "
                                            "(HTTP %1)")
                                 .arg(statut)
                           : QStringLiteral("Carte indisponible : hors ligne");
        // Offline, the other tiles would fail alike: they wait until the view moves.
        if (statut == 0) {
            attente_.clear();
        }
        emit change();
        lanceSuivantes();
        return;
    }
    garde(reponse, tuile, reponse->readAll());
    lanceSuivantes();
}

void TFournisseurTuiles::garde(QNetworkReply* reponse, TTuile tuile, const QByteArray& octets) {
    QBuffer tampon;
    tampon.setData(octets);
    QImageReader lecteur(&tampon, "png");
    // The size is read from the header first: a tile that claims huge dimensions is never
    // decoded.
    QImage image;
    if (lecteur.size() == QSize(cote, cote)) {
        image = lecteur.read();
    }
    const QUrl url = reponse->request().url();
    if (image.isNull()) {
        // Otherwise the disk cache would hand back the same unreadable bytes at the next request.
        cache_->remove(url);
        return;
    }
    images_.insert(cle(tuile), new QPixmap(QPixmap::fromImage(image)));
    // A tile read from disk keeps the expiry it was given when it was downloaded.
    if (!reponse->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool()) {
        // The server's headers may say sooner: the tile is kept a week all the same.
        QNetworkCacheMetaData donnees = cache_->metaData(url);
        const QDateTime semaine = QDateTime::currentDateTimeUtc().addDays(joursMinimum);
        // The expiry is only pushed back, never brought forward: a day becomes a week, a month
        // stays a month. Invalid metadata means that the cache has no entry to update.
        if (donnees.isValid() &&
            (!donnees.expirationDate().isValid() || donnees.expirationDate() < semaine)) {
            donnees.setExpirationDate(semaine);
            cache_->updateMetaData(donnees);
        }
    }
    // One tile that arrives is enough to withdraw the message left by an earlier failure.
    etat_.clear();
    emit change();
}
