#include "carte/fournisseur_tuiles.h"

#include "langue_qt/texte_traduit.h"

#include <QDateTime>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr qint64 tailleCache = qint64{200} * 1024 * 1024;
constexpr int joursMinimum = 7;
constexpr int imagesEnMemoire = 256; // about 64 MB of pixels
constexpr qint64 tailleLecture = qint64{64} * 1024;

quint64 cle(TTuile tuile) {
    return (quint64(tuile.z) << 58) | (quint64(tuile.x) << 29) | quint64(tuile.y);
}

const QByteArray agent =
    QByteArrayLiteral("Vireloup/" VIRELOUP_VERSION " (desktop GPX track tool)");

QString texteRefus(int statut) {
    return texteTraduit("Carte indisponible\u00A0: le serveur refuse les tuiles (HTTP %1)")
        .arg(statut);
}
// Functions, not constants: the language is chosen once the program runs.
QString texteHorsLigne() {
    return texteTraduit("Carte indisponible\u00A0: hors ligne");
}
QString texteConnexionRefusee() {
    return texteTraduit("Carte indisponible\u00A0: le serveur refuse la connexion");
}
QString texteSilence() {
    return texteTraduit("Carte indisponible\u00A0: le serveur ne répond pas");
}
QString texteIllisible() {
    return texteTraduit("Carte indisponible\u00A0: le serveur envoie des tuiles illisibles");
}
QString texteTropLourd() {
    return texteTraduit("Carte indisponible\u00A0: le serveur envoie des tuiles de plus de 1 Mo");
}
QString texteRedirections() {
    return texteTraduit("Carte indisponible\u00A0: trop de redirections");
}
QString texteRedirectionRefusee(const QUrl& vers) {
    return texteTraduit("Carte indisponible\u00A0: redirection refusée vers %1")
        .arg(vers.toDisplayString());
}

} // namespace

TFournisseurTuiles::TFournisseurTuiles(const QString& dossierCache, QObject* parent,
                                       const TPolitiqueTuiles& politique)
    : QObject(parent), politique_(politique), cache_(new QNetworkDiskCache(&reseau_)),
      echecs_(politique.premiereAttente), images_(imagesEnMemoire) {
    cache_->setCacheDirectory(dossierCache);
    cache_->setMaximumCacheSize(tailleCache);
    reseau_.setCache(cache_);
    connect(&decodeur_, &TDecodeurTuiles::decodee, this, &TFournisseurTuiles::recoitImage);
}

void TFournisseurTuiles::fixeSource(const std::optional<TSourceTuiles>& source,
                                    const QString& probleme) {
    // Emptied before the aborts: abort() reports at once, and nothing may start from it.
    attente_.clear();
    decodages_.clear();
    for (const auto& [tuile, transfert] : std::map(enCours_)) {
        transfert.reponse->abort();
    }
    images_.clear();
    echecs_.efface();
    visibles_.clear();
    source_ = source;
    probleme_ = probleme;
    metAJourEtat();
    emit tuileArrivee();
}

void TFournisseurTuiles::demande(const std::vector<TTuile>& visibles,
                                 const std::vector<TTuile>& autour) {
    if (!source_) {
        return;
    }
    visibles_ = visibles;
    std::set<TTuile> voulues(visibles.begin(), visibles.end());
    voulues.insert(autour.begin(), autour.end());
    attente_.clear();
    for (const auto& [tuile, transfert] : std::map(enCours_)) {
        if (!voulues.contains(tuile)) {
            transfert.reponse->abort();
        }
    }
    const auto maintenant = TEchecsTuiles::THorloge::now();
    for (const std::vector<TTuile>* liste : {&visibles, &autour}) {
        for (const TTuile tuile : *liste) {
            if (manquante(tuile) && !echecs_.enAttente(tuile, maintenant)) {
                attente_.push_back(tuile);
            }
        }
    }
    prevoitLancement();
    metAJourEtat();
}

std::optional<TImageTuile> TFournisseurTuiles::imageOuPlusGrossiere(TTuile tuile) const {
    for (int k = 0; k <= std::min(tuile.z, niveauxPlusGrossiers); ++k) {
        const QPixmap* image = images_.object(cle({tuile.z - k, tuile.x >> k, tuile.y >> k}));
        if (image == nullptr) {
            continue;
        }
        const double part = static_cast<double>(cotePixelsTuile) / (1 << k);
        const int masque = (1 << k) - 1;
        return TImageTuile{
            image, QRectF((tuile.x & masque) * part, (tuile.y & masque) * part, part, part)};
    }
    return std::nullopt;
}

bool TFournisseurTuiles::manquante(TTuile tuile) const {
    return !images_.contains(cle(tuile)) && !enCours_.contains(tuile) &&
           std::none_of(decodages_.begin(), decodages_.end(),
                        [tuile](const auto& decodage) { return decodage.second.tuile == tuile; });
}

// Requests start from the event loop, never from within another's report: a reply's
// finished() may come in the middle of a change of the queue.
void TFournisseurTuiles::prevoitLancement() {
    if (!lancementPrevu_) {
        lancementPrevu_ = true;
        QTimer::singleShot(0, this, [this] {
            lancementPrevu_ = false;
            lanceSuivantes();
        });
    }
}

void TFournisseurTuiles::lanceSuivantes() {
    while (enCours_.size() < enCoursMax && !attente_.empty()) {
        const TTuile tuile = attente_.front();
        attente_.erase(attente_.begin());
        if (manquante(tuile)) {
            lance(tuile, source_->url(tuile), 0);
        }
    }
}

void TFournisseurTuiles::lance(TTuile tuile, const QUrl& url, int redirections) {
    QNetworkRequest requete(url);
    requete.setHeader(QNetworkRequest::UserAgentHeader, agent);
    // Cookies neither sent nor kept.
    requete.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    requete.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reponse = reseau_.get(requete);
    // Qt's network thread reads only this far ahead of what was taken: a body that comes
    // faster than the window looks (a chunked one on a fast link) would otherwise keep that
    // thread in its reading loop, deaf to the abort, while its buffer grows without end.
    reponse->setReadBufferSize(tailleLecture);
    enCours_[tuile] = {.reponse = reponse, .redirections = redirections};
    const auto enCours = [this, reponse, tuile] {
        return enCours_.contains(tuile) && enCours_[tuile].reponse == reponse;
    };
    connect(reponse, &QNetworkReply::downloadProgress, this,
            [this, enCours, tuile](qint64, qint64 total) {
                if (enCours()) {
                    progresse(tuile, total);
                }
            });
    connect(reponse, &QNetworkReply::readyRead, this, [this, enCours, tuile] {
        if (enCours()) {
            recoitOctets(tuile);
        }
    });
    auto* veille = new QTimer(reponse);
    connect(veille, &QTimer::timeout, this, [this, enCours, tuile] {
        if (enCours()) {
            controle(tuile);
        }
    });
    veille->start(politique_.silence);
    connect(reponse, &QNetworkReply::finished, this,
            [this, reponse, tuile] { termine(reponse, tuile); });
}

// Redirects are followed here, one request at a time, so that each is counted and checked.
void TFournisseurTuiles::redirige(TTuile tuile, const QUrl& vers, int faites) {
    if (faites >= politique_.redirectionsMax) {
        echoue(tuile, texteRedirections());
    } else if (vers.scheme() != source_->url(tuile).scheme()) {
        echoue(tuile, texteRedirectionRefusee(vers));
    } else {
        lance(tuile, vers, faites + 1);
    }
}

void TFournisseurTuiles::abandonne(TTuile tuile, const QString& raison) {
    TTransfert& transfert = enCours_[tuile];
    transfert.abandon = raison;
    transfert.reponse->abort(); // finished() follows at once, with OperationCanceledError
}

// A body that says it is longer than a tile can be is cut off at once.
void TFournisseurTuiles::progresse(TTuile tuile, qint64 total) {
    if (total > politique_.octetsMax) {
        abandonne(tuile, texteTropLourd());
    }
}

// And one that shows it, as soon as it does.
void TFournisseurTuiles::recoitOctets(TTuile tuile) {
    TTransfert& transfert = enCours_[tuile];
    transfert.corps += transfert.reponse->read(politique_.octetsMax + 1 - transfert.corps.size());
    if (transfert.corps.size() > politique_.octetsMax) {
        abandonne(tuile, texteTropLourd());
    }
}

void TFournisseurTuiles::controle(TTuile tuile) {
    TTransfert& transfert = enCours_[tuile];
    const qint64 recus = transfert.corps.size();
    if (recus - transfert.recusAuControle < politique_.octetsParSilence) {
        abandonne(tuile, texteSilence());
    } else {
        transfert.recusAuControle = recus;
    }
}

void TFournisseurTuiles::termine(QNetworkReply* reponse, TTuile tuile) {
    reponse->deleteLater();
    const auto transfert = enCours_.find(tuile);
    if (transfert == enCours_.end() || transfert->second.reponse != reponse) {
        return; // a request of a source since replaced
    }
    const QString abandon = transfert->second.abandon;
    const int redirections = transfert->second.redirections;
    QByteArray octets = std::move(transfert->second.corps);
    enCours_.erase(transfert);
    prevoitLancement();
    const QNetworkReply::NetworkError erreur = reponse->error();
    if (!abandon.isEmpty()) {
        echoue(tuile, abandon);
        return;
    }
    if (erreur == QNetworkReply::OperationCanceledError) {
        return; // no longer wanted
    }
    const QUrl vers = reponse->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!vers.isEmpty()) {
        redirige(tuile, reponse->url().resolved(vers), redirections);
        return;
    }
    if (erreur != QNetworkReply::NoError) {
        const int statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (statut > 0) {
            echoue(tuile, texteRefus(statut));
        } else {
            // Offline, or nothing listening, the other tiles would fail alike: they wait until
            // the view moves.
            attente_.clear();
            echoue(tuile, erreur == QNetworkReply::ConnectionRefusedError ? texteConnexionRefusee()
                                                                          : texteHorsLigne());
        }
        return;
    }
    octets += reponse->read(politique_.octetsMax + 1 - octets.size());
    if (octets.size() > politique_.octetsMax) {
        echoue(tuile, texteTropLourd());
        return;
    }
    const quint64 numero = ++numeroDecodage_;
    decodages_[numero] = {
        .tuile = tuile,
        .url = reponse->url(),
        .duCache = reponse->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool()};
    decodeur_.decode(numero, octets);
}

void TFournisseurTuiles::recoitImage(quint64 numero, const QImage& image) {
    const auto decodage = decodages_.find(numero);
    if (decodage == decodages_.end()) {
        return; // asked for from a source since replaced
    }
    const TDecodage fait = decodage->second;
    decodages_.erase(decodage);
    if (image.isNull()) {
        cache_->remove(fait.url);
        echoue(fait.tuile, texteIllisible());
        return;
    }
    images_.insert(cle(fait.tuile), new QPixmap(QPixmap::fromImage(image)));
    if (!fait.duCache) {
        gardeUneSemaine(fait.url);
    }
    echecs_.oublie(fait.tuile);
    metAJourEtat();
    emit tuileArrivee();
}

// The server's headers may say sooner: the tile is kept a week all the same.
void TFournisseurTuiles::gardeUneSemaine(const QUrl& url) {
    QNetworkCacheMetaData donnees = cache_->metaData(url);
    const QDateTime semaine = QDateTime::currentDateTimeUtc().addDays(joursMinimum);
    if (donnees.isValid() &&
        (!donnees.expirationDate().isValid() || donnees.expirationDate() < semaine)) {
        donnees.setExpirationDate(semaine);
        cache_->updateMetaData(donnees);
    }
}

void TFournisseurTuiles::echoue(TTuile tuile, const QString& raison) {
    echecs_.note(tuile, raison, TEchecsTuiles::THorloge::now());
    metAJourEtat();
}

void TFournisseurTuiles::metAJourEtat() {
    const QString etat = source_ ? echecs_.raison(visibles_) : probleme_;
    if (etat != etat_) {
        etat_ = etat;
        emit etatChange();
    }
}
