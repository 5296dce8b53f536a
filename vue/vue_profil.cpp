#include "vue/vue_profil.h"

#include "langue_qt/texte_traduit.h"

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
constexpr int demiMarge = margeTexte / 2;
constexpr int lignesMontees = 2; // lines of climbs under the legend at most
const QString separateur = QStringLiteral(" — ");
// A function, not a constant: the language is chosen once the program runs.
QString titreMontees() {
    return texteTraduit("Montées\u00A0:");
}

QString texteChiffres(const TChiffres& chiffres) {
    QStringList lignes;
    for (const std::string& ligne : lignesChiffres(chiffres)) {
        lignes << QString::fromStdString(ligne);
    }
    QString texte = texteTraduit("Parcours écrit\u00A0: %1").arg(lignes.join(separateur));
    if (const std::optional<std::string> autreSens = ligneAutreSens(chiffres)) {
        texte += QLatin1Char('\n') + QString::fromStdString(*autreSens);
    }
    return texte;
}

// The figures as drawn: a narrow strip wraps them after a dash, never inside a figure.
QString texteChiffresInsecable(const QString& texte) {
    QStringList lignes = texte.split(QLatin1Char('\n'));
    for (QString& ligne : lignes) {
        QStringList chiffres = ligne.split(separateur);
        for (QString& chiffre : chiffres) {
            chiffre.replace(QLatin1Char(' '), QChar(0x00A0));
        }
        ligne = chiffres.join(QStringLiteral("\u00A0— "));
    }
    return lignes.join(QLatin1Char('\n'));
}

constexpr int drapeauxChiffres = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

} // namespace

TVueProfil::TVueProfil(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("vueProfil"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int TVueProfil::hauteur(int largeur, int place) const {
    const TPartiesProfil p = parties(largeur, place);
    return p.chiffres + p.courbe + p.bas;
}

int TVueProfil::hauteurMinimale() const {
    const TPartiesProfil p = parties(width(), 0);
    return hauteurBandeau(fontMetrics()) + p.courbe + p.bas;
}

int TVueProfil::hauteurChiffres(int largeur) const {
    const QFontMetrics mesures = fontMetrics();
    const int texte = mesures
                          .boundingRect(QRect(0, 0, std::max(1, largeur - 2 * margeTexte), 1 << 16),
                                        drapeauxChiffres, texteChiffresInsecable(texteChiffres_))
                          .height();
    return std::max(hauteurBandeau(mesures), texte + hauteurBandeau(mesures) - mesures.height());
}

// Under the profile, the values of its distance axis, then the legend and the climbs as room
// allows: the climbs' lines go first, then the legend, so that the profile keeps its least
// height and the map its usable size.
TVueProfil::TPartiesProfil TVueProfil::parties(int largeur, int place) const {
    TPartiesProfil p;
    p.chiffres = hauteurChiffres(largeur);
    const int ligne = fontMetrics().height();
    if (dessinable()) {
        const int lignesVoulues =
            static_cast<int>(std::lround(listeMontees(largeur, 0, lignesMontees).hauteur / ligne));
        const int axe = ligne + demiMarge;
        // A legend wider than the strip is left out rather than cut at its edge.
        p.legende = largeurLegende(fontMetrics()) <= largeur - 2 * margeTexte;
        p.lignesMontees = lignesVoulues;
        const auto bas = [&] {
            return axe + (p.legende ? ligne + demiMarge : 0) + p.lignesMontees * ligne + demiMarge;
        };
        while (p.chiffres + hauteurCourbeMin + bas() > place &&
               (p.lignesMontees > 0 || p.legende)) {
            if (p.lignesMontees > 0) {
                --p.lignesMontees;
            } else {
                p.legende = false;
            }
        }
        p.bas = bas();
    }
    p.courbe = std::clamp(place - p.chiffres - p.bas, hauteurCourbeMin, hauteurCourbe);
    return p;
}

// Under the profile, its distance axis and the legend.
TListeMontees TVueProfil::listeMontees() const {
    const TPartiesProfil p = parties(width(), height());
    const int ligne = fontMetrics().height();
    return listeMontees(
        width(), p.chiffres + p.courbe + ligne + demiMarge + (p.legende ? ligne + demiMarge : 0),
        p.lignesMontees);
}

TListeMontees TVueProfil::listeMontees(int largeur, double haut, int lignes) const {
    if (lignes == 0) {
        return {};
    }
    const QFontMetrics mesures = fontMetrics();
    return disposeMontees(
        textesMontees_.isEmpty() ? texteTraduit("Montées\u00A0: aucune") : titreMontees(),
        textesMontees_, mesures, QPointF(margeTexte, haut), largeur - 2 * margeTexte, lignes);
}

void TVueProfil::montre(const TPoints& points, std::shared_ptr<const TGeometrie> geometrie) {
    points_ = &points;
    geometrie_ = std::move(geometrie);
    recalcule();
}

void TVueProfil::oublie() {
    points_ = nullptr;
    geometrie_.reset();
    parcours_.clear();
    serie_ = {};
    chiffres_ = {};
    montees_.clear();
    textesMontees_.clear();
    texteChiffres_.clear();
    survole(std::nullopt);
    survoleMontee(std::nullopt);
    image_ = {};
    update();
}

void TVueProfil::fixeParcours(std::vector<TMorceau> parcours) {
    if (parcours != parcours_) {
        parcours_ = std::move(parcours);
        recalcule();
    }
}

void TVueProfil::recalcule() {
    // The marks of the ride before go with it, and say so.
    survole(std::nullopt);
    survoleMontee(std::nullopt);
    image_ = {};
    if (geometrie_ != nullptr) {
        serie_ = serieProfil(*points_, *geometrie_, parcours_);
        chiffres_ = chiffres(serie_);
        texteChiffres_ = ::texteChiffres(chiffres_);
        montees_ = ::montees(serie_);
        textesMontees_.clear();
        for (const TMontee& montee : montees_) {
            textesMontees_ << QString::fromStdString(texteMontee(montee));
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

std::optional<double> TVueProfil::distanceDuPoint(std::size_t index) const {
    const std::optional<std::size_t> place = placeDe(serie_, index);
    return place ? std::optional(serie_.points[*place].distance) : std::nullopt;
}

// Room at the left for the elevations, under the profile for the distances.
TEchelleProfil TVueProfil::echelle() const {
    const QFontMetrics mesures = fontMetrics();
    const int gauche = mesures.horizontalAdvance(QStringLiteral("8\u00A0888 m")) + 2 * margeTexte;
    const int haut = hauteurChiffres(width()) + demiMarge;
    const QRectF zone(gauche, haut, std::max(1, width() - gauche - 2 * margeTexte),
                      parties(width(), height()).courbe - demiMarge);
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

std::optional<QRectF> TVueProfil::placeMontee(std::size_t rang) const {
    const TListeMontees liste = listeMontees();
    return rang < liste.places.size() ? std::optional(liste.places[rang]) : std::nullopt;
}

std::optional<QRectF> TVueProfil::placeLegende() const {
    if (!dessinable() || !parties(width(), height()).legende) {
        return std::nullopt;
    }
    const QFontMetrics mesures = fontMetrics();
    return QRectF(margeTexte,
                  echelle().zone().bottom() + mesures.height() + static_cast<double>(demiMarge) + 2,
                  largeurLegende(mesures), mesures.height());
}

// The strip is drawn once into an image, and a hover only adds its cursor over it: a million
// points' line costs more than a hover may take.
void TVueProfil::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    if (image_.isNull() || image_.deviceIndependentSize() != QSizeF(size())) {
        image_ = dessine();
    }
    peintre.drawPixmap(0, 0, image_);
    if (!dessinable()) {
        return;
    }
    peintre.setRenderHint(QPainter::Antialiasing);
    if (monteeSurvolee_) {
        const TMontee& montee = montees_[*monteeSurvolee_];
        peintMonteeSurvolee(peintre, echelle(), montee.distance, montee.distance + montee.longueur,
                            palette());
        if (const std::optional<QRectF> place = placeMontee(*monteeSurvolee_)) {
            peintre.setPen(QPen(palette().color(QPalette::Highlight), 1));
            peintre.setBrush(Qt::NoBrush);
            peintre.drawRoundedRect(place->adjusted(-3, 0, 3, 0), 3, 3);
        }
    }
    if (curseur_) {
        const TPointProfil& point = serie_.points[*curseur_];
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
                         texteTraduit("Pas d'altitude dans cette trace"));
        return image;
    }
    const TEchelleProfil e = echelle();
    peintre.setRenderHint(QPainter::Antialiasing);
    peintAxes(peintre, e, palette());
    peintProfil(peintre, sommetsProfil(serie_, e.metresParPixel()), e, serie_.fermeture(),
                palette());
    if (const std::optional<QRectF> legende = placeLegende()) {
        peintLegende(peintre, legende->topLeft(), palette());
    }
    const TListeMontees liste = listeMontees();
    peintre.setPen(palette().color(QPalette::Text));
    const QString titre =
        textesMontees_.isEmpty() ? texteTraduit("Montées\u00A0: aucune") : titreMontees();
    if (!liste.titre.isEmpty()) {
        peintre.drawText(liste.titre, Qt::AlignLeft | Qt::AlignVCenter, titre);
    }
    for (std::size_t m = 0; m < liste.places.size(); ++m) {
        peintre.drawText(liste.places[m], Qt::AlignLeft | Qt::AlignVCenter,
                         textesMontees_[static_cast<qsizetype>(m)]);
    }
    if (liste.restantes > 0) {
        peintre.drawText(liste.reste, Qt::AlignLeft | Qt::AlignVCenter,
                         texteRestantes(liste.restantes));
    }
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
    // The profile and its distance axis; the legend and the climbs below are not.
    if (pixel.y() > e.zone().bottom() + fontMetrics().height() + static_cast<double>(demiMarge)) {
        return std::nullopt;
    }
    const double x = std::clamp(pixel.x(), e.zone().left(), e.zone().right());
    return placeA(serie_, e.distance(x));
}

std::optional<std::size_t> TVueProfil::monteeSous(QPointF pixel) const {
    if (!dessinable()) {
        return std::nullopt;
    }
    const TListeMontees liste = listeMontees();
    for (std::size_t m = 0; m < liste.places.size(); ++m) {
        if (liste.places[m].adjusted(-3, 0, 3, 0).contains(pixel)) {
            return m;
        }
    }
    return std::nullopt;
}

void TVueProfil::survole(std::optional<std::size_t> place) {
    if (place != curseur_) {
        curseur_ = place;
        update();
        emit pointSurvole(place ? static_cast<int>(serie_.points[*place].index) : -1);
    }
}

void TVueProfil::survoleMontee(std::optional<std::size_t> rang) {
    if (rang != monteeSurvolee_) {
        monteeSurvolee_ = rang;
        update();
        emit monteeSurvolee(rang ? static_cast<int>(*rang) : -1);
    }
}

void TVueProfil::mouseMoveEvent(QMouseEvent* evenement) {
    survole(placeSous(evenement->position()));
    survoleMontee(monteeSous(evenement->position()));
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
    survoleMontee(std::nullopt);
    QWidget::leaveEvent(evenement);
}
