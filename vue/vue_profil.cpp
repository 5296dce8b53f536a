#include "vue/vue_profil.h"

#include "vue/surimpressions.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Pixels of the profile under the figures' line: its full height, and the least it keeps when
// a small window needs the room for the map.
constexpr int hauteurCourbe = 120;
constexpr int hauteurCourbeMin = 60;
constexpr int margeTexte = 8; // pixels around the figures and beside the axes
const QString separateur = QStringLiteral(" — ");

QString texteChiffres(const TChiffres& chiffres) {
    QStringList lignes;
    for (const std::string& ligne : lignesChiffres(chiffres)) {
        lignes << QString::fromStdString(ligne);
    }
    return lignes.join(separateur);
}

// The figures as drawn: a narrow strip wraps them after a dash, never inside a figure.
QString texteChiffresInsecable(const QString& texte) {
    QStringList chiffres = texte.split(separateur);
    for (QString& chiffre : chiffres) {
        chiffre.replace(QLatin1Char(' '), QChar(0x00A0));
    }
    return chiffres.join(QStringLiteral("\u00A0— "));
}

constexpr int drapeauxChiffres = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

} // namespace

TVueProfil::TVueProfil(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("vueProfil"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int TVueProfil::hauteur(int largeur, int place) const {
    const int chiffres = hauteurChiffres(largeur);
    return chiffres + std::clamp(place - chiffres, hauteurCourbeMin, hauteurCourbe);
}

int TVueProfil::hauteurMinimale() const {
    return hauteurBandeau(fontMetrics()) + hauteurCourbeMin;
}

int TVueProfil::hauteurChiffres(int largeur) const {
    const QFontMetrics mesures = fontMetrics();
    const int texte = mesures
                          .boundingRect(QRect(0, 0, std::max(1, largeur - 2 * margeTexte), 1 << 16),
                                        drapeauxChiffres, texteChiffresInsecable(texteChiffres_))
                          .height();
    return std::max(hauteurBandeau(mesures), texte + hauteurBandeau(mesures) - mesures.height());
}

void TVueProfil::montre(const TPoints& points, std::shared_ptr<const TGeometrie> geometrie) {
    points_ = &points;
    geometrie_ = std::move(geometrie);
    plageChiffres_.reset();
    recalcule();
}

void TVueProfil::oublie() {
    points_ = nullptr;
    geometrie_.reset();
    chiffres_ = {};
    plageChiffres_.reset();
    texteChiffres_.clear();
    serie_ = {};
    curseur_.reset();
    image_ = {};
    update();
}

void TVueProfil::fixeOrdre(TOrdreSortie ordre) {
    if (ordre != ordre_) {
        ordre_ = ordre;
        recalcule();
    }
}

void TVueProfil::recalcule() {
    curseur_.reset();
    image_ = {};
    if (geometrie_ != nullptr) {
        serie_ = serieProfil(*points_, *geometrie_, ordre_);
        // The figures are the output's: a new start's track, or every point of a reversal.
        // Made again only when that changes, not at every new start in the same track.
        const TPlagePoints plage =
            (ordre_.nouveauDepart ? ordre_.trace : tousLesPoints).dans(geometrie_->taille());
        if (plage != plageChiffres_) {
            plageChiffres_ = plage;
            chiffres_ = chiffres(*geometrie_, plage);
            texteChiffres_ = ::texteChiffres(chiffres_);
        }
    }
    update();
}

void TVueProfil::montreCurseur(std::optional<std::size_t> index) {
    const std::optional<std::size_t> place = index ? placeDe(serie_, *index) : std::nullopt;
    if (place != curseur_) {
        curseur_ = place;
        update();
    }
}

// Room at the left for the elevations, under the profile for the distances.
TEchelleProfil TVueProfil::echelle() const {
    const QFontMetrics mesures = fontMetrics();
    const int gauche = mesures.horizontalAdvance(QStringLiteral("8\u00A0888 m")) + 2 * margeTexte;
    const int haut = hauteurChiffres(width()) + margeTexte / 2;
    const QRectF zone(gauche, haut, std::max(1, width() - gauche - 2 * margeTexte),
                      std::max(1, height() - haut - mesures.height() - margeTexte));
    return echelleProfil(zone, serie_, chiffres_.altitudes->min, chiffres_.altitudes->max);
}

std::optional<QPointF> TVueProfil::pixelDuPoint(std::size_t index) const {
    const std::optional<std::size_t> place = dessinable() ? placeDe(serie_, index) : std::nullopt;
    if (!place) {
        return std::nullopt;
    }
    const TEchelleProfil e = echelle();
    const TPointProfil& point = serie_.points[*place];
    return QPointF(e.x(point.distance),
                   std::isnan(point.altitude) ? e.zone().center().y() : e.y(point.altitude));
}

// The strip is drawn once into an image, and a hover only adds its cursor over it: a million
// points' line costs more than a hover may take.
void TVueProfil::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    if (image_.isNull() || image_.deviceIndependentSize() != QSizeF(size())) {
        image_ = dessine();
    }
    peintre.drawPixmap(0, 0, image_);
    if (curseur_ && dessinable()) {
        const TPointProfil& point = serie_.points[*curseur_];
        peintre.setRenderHint(QPainter::Antialiasing);
        peintCurseur(peintre, echelle(), point.distance,
                     std::isnan(point.altitude) ? std::nullopt
                                                : std::optional<double>(point.altitude),
                     palette());
    }
}

QPixmap TVueProfil::dessine() const {
    QPixmap image(size() * devicePixelRatioF());
    image.setDevicePixelRatio(devicePixelRatioF());
    QPainter peintre(&image);
    peintre.setFont(font()); // a painter on an image starts with the application's font
    peintre.fillRect(rect(), palette().color(QPalette::Base));
    peintre.setPen(palette().color(QPalette::Mid));
    peintre.drawLine(0, 0, width(), 0);
    const QFontMetrics mesures = fontMetrics();
    peintre.setPen(palette().color(QPalette::Text));
    const int chiffres = hauteurChiffres(width());
    peintre.drawText(QRect(margeTexte, 0, width() - 2 * margeTexte, chiffres), drapeauxChiffres,
                     texteChiffresInsecable(texteChiffres_));
    if (geometrie_ == nullptr || serie_.points.empty()) {
        return image;
    }
    if (!chiffres_.altitudes) {
        peintre.drawText(rect().adjusted(margeTexte, chiffres, -margeTexte, 0),
                         Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Pas d'altitude dans cette trace"));
        return image;
    }
    const TEchelleProfil e = echelle();
    peintre.setRenderHint(QPainter::Antialiasing);
    peintAxes(peintre, e, palette());
    peintProfil(peintre, lignesProfil(sommetsProfil(serie_, e.metresParPixel()), e), e,
                serie_.jonction, palette());
    return image;
}

void TVueProfil::changeEvent(QEvent* evenement) {
    if (evenement->type() == QEvent::PaletteChange || evenement->type() == QEvent::FontChange) {
        image_ = {};
    }
    QWidget::changeEvent(evenement);
}

std::optional<std::size_t> TVueProfil::placeSous(QPointF pixel) const {
    if (!dessinable()) {
        return std::nullopt;
    }
    const TEchelleProfil e = echelle();
    const double x = std::clamp(pixel.x(), e.zone().left(), e.zone().right());
    return placeA(serie_, e.distance(x));
}

void TVueProfil::survole(std::optional<std::size_t> place) {
    if (place != curseur_) {
        curseur_ = place;
        update();
        emit pointSurvole(place ? static_cast<int>(serie_.points[*place].index) : -1);
    }
}

void TVueProfil::mouseMoveEvent(QMouseEvent* evenement) {
    survole(placeSous(evenement->position()));
    evenement->accept();
}

void TVueProfil::mouseReleaseEvent(QMouseEvent* evenement) {
    if (evenement->button() == Qt::LeftButton) {
        if (const std::optional<std::size_t> place = placeSous(evenement->position())) {
            emit pointChoisi(static_cast<int>(serie_.points[*place].index));
        }
    }
    evenement->accept();
}

void TVueProfil::leaveEvent(QEvent* evenement) {
    survole(std::nullopt);
    QWidget::leaveEvent(evenement);
}
