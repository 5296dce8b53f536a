#include "vue/vue_trace.h"

#include "rewrite/messages.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

const QColor couleurFond(244, 242, 236);
const QColor couleurTrace(25, 72, 160);
const QColor couleurDepart(46, 125, 50);
const QColor couleurArrivee(198, 40, 40);
const QColor couleurChoisi(230, 120, 0);
const QColor couleurAttention(183, 28, 28);

constexpr double margeAjustement = 36; // pixels around the fitted track
constexpr double pasFleches = 90;      // pixels between two arrows
constexpr double seuilGlissement = 4;  // pixels before a press becomes a drag

// A scale bar length of 1, 2 or 5 times a power of ten metres, near `cible`.
double longueurRonde(double cible) {
    const double puissance = std::pow(10.0, std::floor(std::log10(cible)));
    for (const double facteur : {5.0, 2.0, 1.0}) {
        if (facteur * puissance <= cible) {
            return facteur * puissance;
        }
    }
    return puissance;
}

} // namespace

TVueTrace::TVueTrace(QWidget* parent)
    : QWidget(parent), caseCarte_(new QCheckBox(QStringLiteral("Fond de carte"), this)) {
    setObjectName(QStringLiteral("vueTrace"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    caseCarte_->setObjectName(QStringLiteral("caseCarte"));
    caseCarte_->hide();
    connect(caseCarte_, &QCheckBox::toggled, this, [this](bool active) {
        cadrageDemande_.reset();
        update();
        emit carteActivee(active);
    });
}

void TVueTrace::fixeFond(TFournisseurTuiles* fond, bool actif) {
    fond_ = fond;
    caseCarte_->setChecked(actif);
    caseCarte_->adjustSize();
    caseCarte_->show();
    cadrageDemande_.reset();
    connect(fond_, &TFournisseurTuiles::change, this, qOverload<>(&QWidget::update));
    update();
}

TVueTrace::~TVueTrace() = default;

void TVueTrace::montre(const TListePoints& points) {
    suspend();
    points_ = &points;
    geometrie_.reset();
    cadrageDessin_.reset();
    ajustee_ = true;
    choisi_ = -1;
    info_.clear();
    segments_ = QString::fromStdString(noteSegments(points.segments));
    boucle_ = {};
    lanceConstruction();
    update();
}

void TVueTrace::suspend() {
    construction_.request_stop();
    if (construction_.joinable()) {
        construction_.join();
    }
}

void TVueTrace::reprend() {
    if (points_ != nullptr && !pret()) {
        lanceConstruction();
    }
}

// A huge track is first drawn from a sketch of some of its points, built in a few
// milliseconds, while its whole geometry is built.
void TVueTrace::lanceConstruction() {
    constexpr std::size_t pointsEsquisse = 1 << 16;
    const unsigned generation = ++generation_;
    construction_ = std::jthread([this, points = points_, generation](std::stop_token arret) {
        const auto envoie = [this, generation](TGeometrie&& geometrie, bool esquisse) {
            auto partagee = std::make_shared<const TGeometrie>(std::move(geometrie));
            QMetaObject::invokeMethod(
                this,
                [this, partagee, generation, esquisse] { recoit(partagee, generation, esquisse); },
                Qt::QueuedConnection);
        };
        const std::size_t pas = points->points.size() / pointsEsquisse;
        if (pas > 1) {
            std::optional<TGeometrie> esquisse = TGeometrie::construis(points->points, arret, pas);
            if (!esquisse) {
                return;
            }
            envoie(std::move(*esquisse), true);
        }
        if (std::optional<TGeometrie> geometrie = TGeometrie::construis(points->points, arret)) {
            envoie(std::move(*geometrie), false);
        }
    });
}

void TVueTrace::recoit(std::shared_ptr<const TGeometrie> geometrie, unsigned generation,
                       bool esquisse) {
    if (generation != generation_) {
        return; // the build of a track that was replaced since
    }
    const bool premiere = geometrie_ == nullptr;
    geometrie_ = std::move(geometrie);
    esquisse_ = esquisse;
    cadrageDessin_.reset();
    if (const std::optional<double> ecart = geometrie_->ecartBoucle()) {
        boucle_ = texteBoucle(*ecart);
    }
    // The whole track fits again where the sketch did, unless the user has moved it since.
    if (premiere || ajustee_) {
        ajuste();
    } else {
        update();
    }
}

void TVueTrace::ajuste() {
    if (geometrie_ == nullptr) {
        return;
    }
    cadrage_ = TCadrage::ajuste(geometrie_->coinMin(), geometrie_->coinMax(), size(),
                                margeAjustement + 2 * hauteurBandeau());
    ajustee_ = true;
    update();
}

void TVueTrace::choisit(int index) {
    if (index != choisi_) {
        choisi_ = index;
        update();
    }
}

void TVueTrace::fixeMode(TMode mode) {
    if (mode != mode_) {
        mode_ = mode;
        cadrageDessin_.reset(); // the arrows turn round
        update();
    }
}

QPointF TVueTrace::pixelDuPoint(std::size_t index) const {
    return cadrage_.pixel(geometrie_->plan(index));
}

// A pixel near the line stands for the place of the line nearest to it, and that place for
// the point nearest to it: on a long straight stretch with a point at each end, a click half
// way still picks one of them.
std::optional<std::size_t> TVueTrace::pointPres(QPointF pixel) {
    if (!pret() || geometrie_->nombrePositionnes() == 0) {
        return std::nullopt;
    }
    metAJourDessin();
    const QPointF decalage = decalageDessin();
    const std::optional<QPointF> pied = piedSurLigne(ligne_, pixel - decalage, rayonClic);
    if (!pied) {
        return std::nullopt;
    }
    return geometrie_->plusProche(cadrage_.plan(*pied + decalage), 1);
}

int TVueTrace::hauteurBandeau() const {
    return fontMetrics().height() + 8;
}

void TVueTrace::resizeEvent(QResizeEvent* evenement) {
    QWidget::resizeEvent(evenement);
    caseCarte_->move(width() - caseCarte_->width() - 6, height() - 2 * hauteurBandeau());
    // The whole track stays in view as the window is resized, until the user moves it.
    cadrage_.redimensionne(size());
    if (ajustee_) {
        ajuste();
    }
}

void TVueTrace::mousePressEvent(QMouseEvent* evenement) {
    if (evenement->button() == Qt::LeftButton) {
        appui_ = evenement->position();
        dernierePosition_ = evenement->position();
        glisse_ = false;
    }
    evenement->accept();
}

void TVueTrace::mouseMoveEvent(QMouseEvent* evenement) {
    const QPointF ici = evenement->position();
    if (appui_ && (evenement->buttons() & Qt::LeftButton)) {
        glisse_ = glisse_ || (ici - *appui_).manhattanLength() > seuilGlissement;
        if (glisse_) {
            ajustee_ = false;
            cadrage_.deplace(ici - dernierePosition_);
            dernierePosition_ = ici;
            update();
        }
    } else {
        survole(ici);
    }
    evenement->accept();
}

void TVueTrace::mouseReleaseEvent(QMouseEvent* evenement) {
    if (evenement->button() == Qt::LeftButton && appui_ && !glisse_) {
        if (const std::optional<std::size_t> point = pointPres(evenement->position())) {
            choisit(static_cast<int>(*point));
            emit pointChoisi(static_cast<int>(*point));
        }
    }
    if (evenement->button() == Qt::LeftButton) {
        appui_.reset();
        glisse_ = false;
    }
    evenement->accept();
}

void TVueTrace::mouseDoubleClickEvent(QMouseEvent* evenement) {
    ajuste();
    evenement->accept();
}

void TVueTrace::wheelEvent(QWheelEvent* evenement) {
    // One notch of a wheel (120) zooms by 1.25.
    ajustee_ = false;
    cadrage_.zoome(evenement->position(), std::pow(1.25, evenement->angleDelta().y() / 120.0));
    update();
    evenement->accept();
}

void TVueTrace::keyPressEvent(QKeyEvent* evenement) {
    if (points_ == nullptr || points_->points.empty()) {
        QWidget::keyPressEvent(evenement);
        return;
    }
    const int nombre = static_cast<int>(points_->points.size());
    const int centieme = std::max(1, nombre / 100);
    int pas = 0;
    switch (evenement->key()) {
    case Qt::Key_Left:
        pas = -1;
        break;
    case Qt::Key_Right:
        pas = 1;
        break;
    case Qt::Key_PageUp:
        pas = -centieme;
        break;
    case Qt::Key_PageDown:
        pas = centieme;
        break;
    default:
        QWidget::keyPressEvent(evenement);
        return;
    }
    const int index = std::clamp(std::max(choisi_, 0) + pas, 0, nombre - 1);
    choisit(index);
    emit pointChoisi(index);
}

void TVueTrace::leaveEvent(QEvent* evenement) {
    if (!info_.isEmpty()) {
        info_.clear();
        update();
    }
    QWidget::leaveEvent(evenement);
}

void TVueTrace::survole(QPointF pixel) {
    QString info;
    if (const std::optional<std::size_t> point = pointPres(pixel)) {
        info = texteInfoPoint(points_->points[*point], *point, *geometrie_);
    }
    if (info != info_) {
        info_ = info;
        update();
    }
}

// The line is cut for the view and a view's width and height around it: panning within half
// of that only moves it, and a million points are gone through again only on a zoom.
void TVueTrace::metAJourDessin() {
    if (cadrageDessin_ && cadrageDessin_->echelle() == cadrage_.echelle() &&
        cadrageDessin_->taille() == cadrage_.taille()) {
        const QPointF decalage = decalageDessin();
        if (std::abs(decalage.x()) <= width() / 2.0 && std::abs(decalage.y()) <= height() / 2.0) {
            return;
        }
    }
    cadrageDessin_ = cadrage_;
    ligne_ = ligneDecimee(*geometrie_, cadrage_,
                          rect().adjusted(-width(), -height(), width(), height()));
    if (mode_ == TMode::inversion) {
        std::reverse(ligne_.begin(), ligne_.end());
    }
    fleches_ = fleches(ligne_, pasFleches);
}

void TVueTrace::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.fillRect(rect(), couleurFond);
    if (points_ == nullptr) {
        peintMessage(peintre, QStringLiteral("Lisez un fichier trace pour le voir ici"));
        return;
    }
    if (geometrie_ == nullptr) {
        peintMessage(peintre, QStringLiteral("Calcul de la trace…"));
        return;
    }
    if (geometrie_->nombrePositionnes() == 0) {
        peintMessage(peintre, QStringLiteral("Aucun point de cette trace n'a de position"));
        return;
    }
    // The track never waits for the map: tiles show as they come.
    const bool carte = peintTuiles(peintre);
    peintre.setRenderHint(QPainter::Antialiasing);
    metAJourDessin();
    peintTrace(peintre);
    peintEchelle(peintre);
    peintBandeaux(peintre);
    if (carte) {
        peintAttribution(peintre);
    }
}

bool TVueTrace::peintTuiles(QPainter& peintre) {
    if (fond_ == nullptr || !caseCarte_->isChecked() || !fond_->source()) {
        return false;
    }
    // The zoom whose tiles come nearest to their own size; they are scaled to the view's.
    const int z = std::clamp(
        static_cast<int>(std::lround(std::log2(cadrage_.echelle() / TFournisseurTuiles::cote))), 0,
        19);
    const double parCote = std::ldexp(1.0, z);
    const double taille = cadrage_.echelle() / parCote;
    const TPlan hautGauche = cadrage_.plan({0, 0});
    const TPlan basDroite = cadrage_.plan(QPointF(width(), height()));
    const int x0 = static_cast<int>(std::floor(hautGauche.x * parCote));
    const int x1 = static_cast<int>(std::floor(basDroite.x * parCote));
    const int y0 = std::max(0, static_cast<int>(std::floor(hautGauche.y * parCote)));
    const int y1 = std::min(static_cast<int>(parCote) - 1,
                            static_cast<int>(std::floor(basDroite.y * parCote)));
    const auto tuile = [&](int x, int y) {
        const int n = static_cast<int>(parCote);
        return TTuile{z, ((x % n) + n) % n, y}; // the world repeats east and west
    };
    if (cadrageDemande_ != cadrage_) {
        cadrageDemande_ = cadrage_;
        std::vector<TTuile> voulues;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                voulues.push_back(tuile(x, y));
            }
        }
        // One ring around the view, no further.
        for (int y = y0 - 1; y <= y1 + 1; ++y) {
            for (int x = x0 - 1; x <= x1 + 1; ++x) {
                if ((y < y0 || y > y1 || x < x0 || x > x1) && y >= 0 && y < parCote) {
                    voulues.push_back(tuile(x, y));
                }
            }
        }
        fond_->demande(voulues);
    }
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    bool montree = false;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const QRectF cible(cadrage_.pixel({x / parCote, y / parCote}), QSizeF(taille, taille));
            const TTuile voulue = tuile(x, y);
            // While a tile loads, the part of a coarser one that covers it stands in.
            for (int k = 0; k <= std::min(z, 8); ++k) {
                const QPixmap* image = fond_->image({z - k, voulue.x >> k, voulue.y >> k});
                if (image == nullptr) {
                    continue;
                }
                const double part = static_cast<double>(TFournisseurTuiles::cote) / (1 << k);
                const QRectF source((voulue.x & ((1 << k) - 1)) * part,
                                    (voulue.y & ((1 << k) - 1)) * part, part, part);
                peintre.drawPixmap(cible, *image, source);
                montree = true;
                break;
            }
        }
    }
    return montree;
}

void TVueTrace::peintAttribution(QPainter& peintre) const {
    const QString texte = fond_->source()->attribution();
    const QRectF cadre(0, 0, fontMetrics().horizontalAdvance(texte) + 8,
                       fontMetrics().height() + 2);
    const QRectF place =
        cadre.translated(width() - cadre.width() - 4,
                         height() - hauteurBandeau() - cadre.height() - 4 - caseCarte_->height());
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(255, 255, 255, 200));
    peintre.drawRect(place);
    peintre.setPen(palette().color(QPalette::WindowText));
    peintre.drawText(place, Qt::AlignCenter, texte);
}

void TVueTrace::peintMessage(QPainter& peintre, const QString& message) const {
    peintre.setPen(palette().color(QPalette::PlaceholderText));
    peintre.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, message);
}

QPointF TVueTrace::decalageDessin() const {
    return cadrage_.pixel(cadrageDessin_->centre()) -
           cadrageDessin_->pixel(cadrageDessin_->centre());
}

void TVueTrace::peintTrace(QPainter& peintre) const {
    peintre.save();
    peintre.translate(decalageDessin());
    peintre.setPen(QPen(couleurTrace, 2.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // In short pieces: a wide line is filled as one shape, and a track that crosses itself a
    // thousand times makes that shape costly to fill.
    constexpr qsizetype morceau = 128;
    for (qsizetype debut = 0; debut + 1 < ligne_.size(); debut += morceau) {
        peintre.drawPolyline(ligne_.constData() + debut,
                             static_cast<int>(std::min(morceau + 1, ligne_.size() - debut)));
    }
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(couleurTrace);
    const QRectF visible = QRectF(rect()).translated(-decalageDessin()).adjusted(-8, -8, 8, 8);
    for (const TFleche& fleche : fleches_) {
        if (!visible.contains(fleche.place)) {
            continue;
        }
        const QPointF normale(-fleche.direction.y(), fleche.direction.x());
        const std::array<QPointF, 3> pointe = {fleche.place + fleche.direction * 6,
                                               fleche.place - fleche.direction * 4 + normale * 5,
                                               fleche.place - fleche.direction * 4 - normale * 5};
        peintre.drawPolygon(pointe.data(), static_cast<int>(pointe.size()));
    }
    peintre.restore();
    // The first and last positioned points, swapped when the track is to be reversed.
    const std::size_t premier = *geometrie_->premierPositionne();
    const std::size_t dernier = *geometrie_->dernierPositionne();
    const bool inverse = mode_ == TMode::inversion;
    const std::size_t depart = inverse ? dernier : premier;
    const std::size_t arrivee = inverse ? premier : dernier;
    // A loop's two ends meet: one marker says both, rather than two hiding each other.
    const QPointF ecart = pixelDuPoint(depart) - pixelDuPoint(arrivee);
    if (ecart.manhattanLength() < 12) {
        peintMarqueur(peintre, depart, couleurDepart, QStringLiteral("Départ et arrivée"), false);
    } else {
        peintMarqueur(peintre, arrivee, couleurArrivee, QStringLiteral("Arrivée"), false);
        peintMarqueur(peintre, depart, couleurDepart, QStringLiteral("Départ"), false);
    }
    if (mode_ == TMode::origine && !esquisse_ && choisi_ >= 0 &&
        static_cast<std::size_t>(choisi_) < geometrie_->taille() &&
        geometrie_->positionne(static_cast<std::size_t>(choisi_))) {
        peintMarqueur(peintre, static_cast<std::size_t>(choisi_), couleurChoisi,
                      QStringLiteral("Nouveau départ"), true);
    }
}

void TVueTrace::peintMarqueur(QPainter& peintre, std::size_t index, const QColor& couleur,
                              const QString& etiquette, bool aGauche) const {
    const QPointF centre = pixelDuPoint(index);
    peintre.setPen(QPen(Qt::white, 2));
    peintre.setBrush(couleur);
    peintre.drawEllipse(centre, 7, 7);
    const QFontMetrics mesures = fontMetrics();
    const QRectF cadre(0, 0, mesures.horizontalAdvance(etiquette) + 8, mesures.height() + 2);
    // On its side of the marker, unless the view's edge would cut it.
    QPointF coin = aGauche ? centre + QPointF(-cadre.width() - 10, 4)
                           : centre + QPointF(10, -cadre.height() - 4);
    if (coin.x() < 0 || coin.x() + cadre.width() > width()) {
        coin.setX(aGauche ? centre.x() + 10 : centre.x() - cadre.width() - 10);
    }
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(255, 255, 255, 215));
    peintre.drawRoundedRect(cadre.translated(coin), 3, 3);
    peintre.setPen(couleur.darker(130));
    peintre.drawText(cadre.translated(coin), Qt::AlignCenter, etiquette);
}

void TVueTrace::peintEchelle(QPainter& peintre) const {
    // Metres a pixel at the latitude of the view's centre (Web Mercator stretches by 1/cos).
    const double latitude = deprojette(cadrage_.centre()).lat * std::numbers::pi / 180;
    const double metresParPixel =
        2 * std::numbers::pi * rayonTerre * std::cos(latitude) / cadrage_.echelle();
    const double metres = longueurRonde(120 * metresParPixel);
    const double longueur = metres / metresParPixel;
    const QPointF debut(12, height() - hauteurBandeau() - 12);
    const QPointF fin = debut + QPointF(longueur, 0);
    const QString texte = metres >= 1000 ? QString::number(metres / 1000) + QStringLiteral(" km")
                                         : QString::number(metres) + QStringLiteral(" m");
    peintre.setPen(QPen(Qt::black, 2));
    peintre.drawLine(debut, fin);
    peintre.drawLine(debut, debut - QPointF(0, 5));
    peintre.drawLine(fin, fin - QPointF(0, 5));
    peintre.drawText(QRectF(debut - QPointF(0, fontMetrics().height() + 6),
                            QSizeF(longueur, fontMetrics().height())),
                     Qt::AlignCenter, texte);
}

void TVueTrace::peintBandeaux(QPainter& peintre) const {
    // Above: the loop check, and on a line of its own the segments joined.
    const int ligne = fontMetrics().height();
    const int hauteur = hauteurBandeau();
    const QRect haut(0, 0, width(), hauteur + (segments_.isEmpty() ? 0 : ligne));
    const QRect bas(0, height() - hauteur, width(), hauteur);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(255, 255, 255, 220));
    peintre.drawRect(haut);
    peintre.drawRect(bas);
    const QRect premiereLigne(8, 4, width() - 16, ligne);
    peintre.setPen(boucle_.attention ? couleurAttention : palette().color(QPalette::WindowText));
    peintre.drawText(premiereLigne, Qt::AlignVCenter | Qt::AlignLeft, boucle_.texte);
    peintre.setPen(palette().color(QPalette::WindowText));
    peintre.drawText(premiereLigne.translated(0, ligne), Qt::AlignVCenter | Qt::AlignLeft,
                     segments_);
    // The point under the mouse; else, quietly, why the map does not show; else a hint.
    QString texteBas = info_;
    if (texteBas.isEmpty() && fond_ != nullptr && caseCarte_->isChecked()) {
        texteBas = fond_->etat();
    }
    if (texteBas.isEmpty() && mode_ == TMode::origine) {
        texteBas =
            QStringLiteral("Cliquez près de la trace pour choisir le nouveau point de départ");
    }
    peintre.setPen(
        palette().color(info_.isEmpty() ? QPalette::PlaceholderText : QPalette::WindowText));
    peintre.drawText(bas.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, texteBas);
}
