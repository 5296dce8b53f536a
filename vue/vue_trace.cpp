#include "vue/vue_trace.h"

#include "langue_qt/texte_traduit.h"

#include "carte/tuiles_visibles.h"
#include "vue/choix_point.h"
#include "vue/dessin_carte.h"
#include "vue/surimpressions.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double margeAjustement = 36; // pixels between the fitted track and the bands and boxes
constexpr double pasFleches = 90;      // pixels between two arrows
// Pixels around the map's part where a waypoint still shows: its flag or its name reaches in.
constexpr double margeDrapeaux = 24;

} // namespace

TVueTrace::TVueTrace(QWidget* parent, TConstructeurGeometrie constructeur)
    : QWidget(parent), caseCarte_(new QCheckBox(texteTraduit("Fond de carte"), this)),
      profil_(new TVueProfil(this)), construction_(constructeur) {
    setObjectName(QStringLiteral("vueTrace"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    caseCarte_->setObjectName(QStringLiteral("caseCarte"));
    // A box of its own, in the window's colours, so that its text reads over any map.
    caseCarte_->setAutoFillBackground(true);
    caseCarte_->setBackgroundRole(QPalette::Window);
    caseCarte_->hide();
    connect(caseCarte_, &QCheckBox::toggled, this, [this](bool active) {
        cadrageDemande_.reset();
        update();
        emit carteActivee(active);
    });
    relieProfil();
    connect(&construction_, &TConstructionGeometrie::construite, this, &TVueTrace::recoit);
    connect(&construction_, &TConstructionGeometrie::echouee, this, &TVueTrace::echoue);
}

void TVueTrace::fixeFond(TFournisseurTuiles* fond, bool actif) {
    fond_ = fond;
    caseCarte_->setChecked(actif);
    caseCarte_->adjustSize();
    caseCarte_->show();
    cadrageDemande_.reset();
    connect(fond_, &TFournisseurTuiles::tuileArrivee, this, qOverload<>(&QWidget::update));
    connect(fond_, &TFournisseurTuiles::etatChange, this, qOverload<>(&QWidget::update));
    update();
}

void TVueTrace::montre(const TListePoints& points, std::vector<TTraceDuFichier> traces,
                       std::vector<TPlagePoints> segments, std::vector<TWaypoint> waypoints) {
    construction_.arrete();
    points_ = &points;
    segments_ = std::move(segments);
    // Without its segments, each track is taken as one, and a file without tracks as one.
    if (segments_.empty()) {
        for (const TTraceDuFichier& t : traces) {
            segments_.push_back(t.points);
        }
    }
    if (segments_.empty() && !points.points.empty()) {
        segments_.push_back({0, points.points.size()});
    }
    geometrie_.reset();
    cadrageDessin_.reset();
    ajustee_ = true;
    choisi_ = -1;
    info_.clear();
    traces_ = std::move(traces);
    waypoints_ = std::move(waypoints);
    echec_.clear();
    survolProfil_.reset();
    profil_->oublie();
    profil_->show();
    suitOrdre();
    construction_.construis(points.points);
    update();
}

void TVueTrace::oublie() {
    construction_.arrete();
    points_ = nullptr;
    geometrie_.reset();
    cadrageDessin_.reset();
    ajustee_ = true;
    choisi_ = -1;
    info_.clear();
    traces_.clear();
    waypoints_.clear();
    segments_.clear();
    parcours_.clear();
    boucle_ = {};
    survolProfil_.reset();
    monteeSurvolee_.reset();
    profil_->oublie();
    profil_->hide();
    update();
}

void TVueTrace::recoit(std::shared_ptr<const TGeometrie> geometrie, bool esquisse) {
    const bool premiere = geometrie_ == nullptr;
    geometrie_ = std::move(geometrie);
    esquisse_ = esquisse;
    echec_.clear();
    cadrageDessin_.reset();
    if (!esquisse_) {
        profil_->montre(points_->points, geometrie_);
        placeProfil(); // its figures may take more lines than the last track's
        emit geometrieConstruite(geometrie_);
    }
    // The whole track fits again where the sketch did, unless the user has moved it since.
    if (premiere || ajustee_) {
        ajuste();
    } else {
        update();
    }
}

// A sketch already shown goes too: nothing could be picked on it.
void TVueTrace::echoue(const std::exception_ptr& echec) {
    geometrie_.reset();
    cadrageDessin_.reset();
    traits_ = {};
    fleches_ = {};
    echec_ = texteEchecDessin(echec);
    profil_->hide(); // it waits for the whole geometry, which will not come
    update();
}

void TVueTrace::ajuste() {
    if (geometrie_ == nullptr) {
        return;
    }
    cadrage_ = TCadrage::ajuste(geometrie_->coinMin(), geometrie_->coinMax(), zoneCarte().size(),
                                zoneAjustement());
    ajustee_ = true;
    update();
}

void TVueTrace::choisit(int index) {
    if (index != choisi_) {
        choisi_ = index;
        suitOrdre();
        update();
    }
}

void TVueTrace::fixeAction(TAction action) {
    if (action != action_) {
        action_ = action;
        suitOrdre();
        update();
    }
}

QPointF TVueTrace::pixelDuPoint(std::size_t index) const {
    return cadrage_.pixel(geometrie_->plan(index));
}

std::optional<std::size_t> TVueTrace::pointPres(QPointF pixel) const {
    if (!pret() || geometrie_->nombrePositionnes() == 0) {
        return std::nullopt;
    }
    metAJourDessin();
    return ::pointPres(*geometrie_, *cadrageDessin_, traits_, pixel - decalageDessin(), porteeClic);
}

// The scale bar's length changes with the fit, its height does not: the boxes' heights, all
// that the zone depends on, are known before the fit.
QRectF TVueTrace::zoneAjustement() const {
    const QRect carte = zoneCarte();
    const TDisposition places =
        ::disposition(carte.size(), fontMetrics(),
                      contenu(echelleRonde(cadrage_.metresParPixel()), carteMontree()));
    int bas = places.bandeauBas.top();
    for (const QRect& boite : {places.echelle, places.caseCarte, places.attribution}) {
        if (!boite.isEmpty()) {
            bas = std::min(bas, boite.top());
        }
    }
    const int haut = places.bandeauHaut.bottom() + 1;
    const QRectF libre(0, haut, carte.width(), std::max(0, bas - haut));
    // A small view keeps most of its room for the track.
    const double margeX = std::min(margeAjustement, libre.width() / 8);
    const double margeY = std::min(margeAjustement, libre.height() / 8);
    return libre.adjusted(margeX, margeY, -margeX, -margeY);
}

TContenuVue TVueTrace::contenu(const TEchelle& echelle, bool attribution) const {
    return {.boucle = boucle_.texte,
            .segments = texteSegments(),
            .bas = texteBas(),
            .echelle = echelle.texte,
            .longueurEchelle = echelle.longueur,
            .caseCarte = fond_ == nullptr ? std::nullopt : std::optional(caseCarte_->sizeHint()),
            .attribution = attribution ? fond_->source()->attribution() : QString()};
}

QSize TVueTrace::tailleUtilisable() const {
    return {carteUtilisable.width(), carteUtilisable.height() + profil_->hauteurMinimale()};
}

void TVueTrace::resizeEvent(QResizeEvent* evenement) {
    QWidget::resizeEvent(evenement);
    placeProfil();
    // The whole track stays in view as the window is resized, until the user moves it.
    if (ajustee_) {
        ajuste();
    }
}

// The line is cut for the view and a view's width and height around it: panning within half
// of that only moves it, and a million points are gone through again only on a zoom.
void TVueTrace::metAJourDessin() const {
    if (cadrageDessin_ && cadrageDessin_->echelle() == cadrage_.echelle() &&
        cadrageDessin_->taille() == cadrage_.taille()) {
        const QPointF decalage = decalageDessin();
        if (std::abs(decalage.x()) <= width() / 2.0 && std::abs(decalage.y()) <= height() / 2.0) {
            return;
        }
    }
    cadrageDessin_ = cadrage_;
    traits_.clear();
    for (const TPlagePoints segment : segments_) {
        traits_.push_back(ligneDecimee(*geometrie_, cadrage_, gardeDessin(), segment));
    }
    flechesAJour_ = false;
}

// Within the line's guard, as it was cut.
QRectF TVueTrace::gardeDessin() const {
    return QRectF(rect()).adjusted(-width() - porteeClic, -height() - porteeClic,
                                   width() + porteeClic, height() + porteeClic);
}

void TVueTrace::metAJourFleches() const {
    if (flechesAJour_) {
        return;
    }
    fleches_.clear();
    for (std::size_t s = 0; s < traits_.size(); ++s) {
        QPolygonF sens = traits_[s];
        if (s < descendants_.size() && descendants_[s]) {
            std::reverse(sens.begin(), sens.end());
        }
        const std::vector<TFleche> ici = ::fleches(sens, pasFleches, gardeDessin());
        fleches_.insert(fleches_.end(), ici.begin(), ici.end());
    }
    flechesAJour_ = true;
}

QPointF TVueTrace::decalageDessin() const {
    return cadrage_.pixel(cadrageDessin_->centre()) -
           cadrageDessin_->pixel(cadrageDessin_->centre());
}

bool TVueTrace::carteMontree() const {
    return fond_ != nullptr && caseCarte_->isChecked() && fond_->source();
}

void TVueTrace::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    const TCouleursVue couleurs = couleursVue(palette());
    // The strip under the map paints itself.
    const QRect carte = zoneCarte();
    peintre.setClipRect(carte);
    peintre.fillRect(carte, couleurs.canevas);
    const QString message = messageSansTrace();
    const bool tuiles = message.isEmpty() && carteMontree() && peintCarte(peintre);
    const TEchelle echelle = echelleRonde(cadrage_.metresParPixel());
    disposition_ = ::disposition(carte.size(), fontMetrics(), contenu(echelle, tuiles));
    // The map's box stands where the bands leave room, and they grow with their texts. A child
    // moved during its parent's paint is not painted at its new place: it moves once the paint
    // is over, which paints both places again.
    if (fond_ != nullptr && caseCarte_->geometry() != disposition_.caseCarte) {
        QMetaObject::invokeMethod(
            this, [this] { caseCarte_->setGeometry(disposition_.caseCarte); },
            Qt::QueuedConnection);
    }
    if (message.isEmpty()) {
        peintre.setRenderHint(QPainter::Antialiasing);
        peintVue(peintre, couleurs, tuiles, echelle.texte);
    } else {
        peintre.setPen(couleurs.message);
        peintre.drawText(carte, Qt::AlignCenter | Qt::TextWordWrap, message);
    }
    if (hasFocus()) {
        peintre.setClipping(false);
        peintFocus(peintre, rect(), couleurs);
    }
}

// What the view says instead of drawing the track, or nothing when it draws it.
QString TVueTrace::messageSansTrace() const {
    if (points_ == nullptr) {
        return texteTraduit("Lisez un fichier trace pour le voir ici");
    }
    if (!echec_.isEmpty()) {
        return echec_;
    }
    if (geometrie_ == nullptr) {
        return texteTraduit("Calcul de la trace…");
    }
    if (geometrie_->nombrePositionnes() == 0) {
        return texteTraduit("Aucun point de cette trace n'a de position");
    }
    return {};
}

// The track never waits for the map: tiles show as they come.
void TVueTrace::peintVue(QPainter& peintre, const TCouleursVue& couleurs, bool tuiles,
                         const QString& echelle) {
    metAJourDessin();
    metAJourFleches();
    peintTrace(peintre, tuiles ? couleurs.traceSurCarte : couleurs.trace);
    if (monteeSurvolee_) {
        peintMonteeSurvolee(peintre);
    }
    // A marker out of view has no label: it would stand at the view's edge over nothing.
    std::vector<TMarque> lesMarques = marques(marqueurs());
    const QRectF vue(zoneCarte());
    std::erase_if(lesMarques, [&vue](const TMarque& m) { return !vue.contains(m.centre); });
    const std::vector<QRect> boites = disposition_.boites();
    disposition_.etiquettes = placeEtiquettesMarques(lesMarques, fontMetrics(), vue, boites);
    // The waypoints' names keep clear of all that the markers show.
    std::vector<QRectF> pris(boites.begin(), boites.end());
    for (const std::vector<QRectF>& cadres : {cadresMarques(lesMarques), disposition_.etiquettes}) {
        pris.insert(pris.end(), cadres.begin(), cadres.end());
    }
    const std::vector<TDrapeau> lesDrapeaux = drapeaux();
    disposition_.nomsDrapeaux =
        placeNomsDrapeaux(lesDrapeaux, fontMetrics(), QRectF(zoneCarte()), std::move(pris));
    disposition_.drapeaux.clear();
    for (const TDrapeau& drapeau : lesDrapeaux) {
        disposition_.drapeaux.push_back(drapeau.pied);
    }
    peintDrapeaux(peintre, lesDrapeaux, disposition_.nomsDrapeaux);
    peintMarques(peintre, lesMarques, disposition_.etiquettes);
    if (survolProfil_) {
        peintPointSurvole(peintre, pixelDuPoint(*survolProfil_));
    }
    peintEchelle(peintre, disposition_, echelle, couleurs);
    peintBandeaux(peintre, disposition_,
                  {.boucle = boucle_,
                   .segments = texteSegments(),
                   .bas = texteBas(),
                   .discret = info_.isEmpty()},
                  couleurs);
    if (tuiles) {
        peintAttribution(peintre, disposition_, fond_->source()->attribution(), couleurs);
    }
}

// The point under the mouse; else, quietly, why the map does not show; else a hint.
QString TVueTrace::texteBas() const {
    if (!info_.isEmpty()) {
        return info_;
    }
    if (fond_ != nullptr && caseCarte_->isChecked() && !fond_->etat().isEmpty()) {
        return fond_->etat();
    }
    if (tourne()) {
        return texteTraduit("Cliquez près de la trace pour choisir le nouveau point de départ");
    }
    return {};
}

bool TVueTrace::peintCarte(QPainter& peintre) {
    const TTuilesVisibles tuiles = tuilesVisibles(
        cadrage_.plan({0, 0}), cadrage_.plan(QPointF(zoneCarte().width(), zoneCarte().height())),
        cadrage_.echelle());
    if (cadrageDemande_ != cadrage_) {
        cadrageDemande_ = cadrage_;
        fond_->demande(tuiles.visibles, tuiles.anneau);
    }
    return peintTuiles(peintre, cadrage_, tuiles, *fond_);
}

void TVueTrace::peintTrace(QPainter& peintre, const QColor& couleur) const {
    const QPointF decalage = decalageDessin();
    peintre.save();
    peintre.translate(decalage);
    peintLiens(peintre, couleur);
    peintLigne(peintre, traits_, fleches_, QRectF(zoneCarte()).translated(-decalage), couleur);
    peintre.restore();
}

void TVueTrace::peintLiens(QPainter& peintre, const QColor& couleur) const {
    const TPlagePoints tournee = plageEcrite();
    std::optional<std::size_t> precedent; // the last segment drawn
    std::optional<std::size_t> premierTourne;
    std::optional<std::size_t> dernierTourne;
    for (std::size_t s = 0; s < traits_.size(); ++s) {
        if (traits_[s].isEmpty()) {
            continue;
        }
        const bool tourneIci = tourne() && tournee.contient(segments_[s].debut);
        if (precedent) {
            const bool raccord = tourneIci && tournee.contient(segments_[*precedent].debut);
            peintLien(peintre, traits_[*precedent].back(), traits_[s].front(), couleur,
                      raccord ? TLienDessine::ecrit : TLienDessine::trou);
        }
        if (tourneIci) {
            premierTourne = premierTourne.value_or(s);
            dernierTourne = s;
        }
        precedent = s;
    }
    if (premierTourne) {
        peintLien(peintre, traits_[*dernierTourne].back(), traits_[*premierTourne].front(), couleur,
                  TLienDessine::ecrit);
    }
}

void TVueTrace::peintMonteeSurvolee(QPainter& peintre) const {
    const TSerieProfil& serie = profil_->serie();
    if (*monteeSurvolee_ >= profil_->montees().size()) {
        return;
    }
    const TMontee& montee = profil_->montees()[*monteeSurvolee_];
    QPolygonF ligne;
    for (std::size_t p = montee.debut; p <= montee.fin && p < serie.points.size(); ++p) {
        const QPointF ici = pixelDuPoint(serie.points[p].index);
        if (ligne.isEmpty() || (ici - ligne.back()).manhattanLength() >= 1) {
            ligne << ici;
        }
    }
    peintLigneSurvolee(peintre, ligne, palette().color(QPalette::Highlight));
}

// The first and last positioned points of what the output rewrites, swapped when the track is
// to be reversed.
TMarqueurs TVueTrace::marqueurs() const {
    const auto [premier, dernier] = geometrie_->extremitesPositionnees(plageEcrite())
                                        .value_or(std::pair(*geometrie_->premierPositionne(),
                                                            *geometrie_->dernierPositionne()));
    // The written ride's ends: the track's, swapped when it runs the other way.
    const bool inverse = action_ == TAction::inversion || action_ == TAction::origineInversee;
    TMarqueurs resultat{.depart = pixelDuPoint(inverse ? dernier : premier),
                        .arrivee = pixelDuPoint(inverse ? premier : dernier)};
    if (tourne() && !esquisse_ && choisi_ >= 0 &&
        static_cast<std::size_t>(choisi_) < geometrie_->taille() &&
        geometrie_->positionne(static_cast<std::size_t>(choisi_))) {
        resultat.nouveauDepart = pixelDuPoint(static_cast<std::size_t>(choisi_));
        resultat.etiquetteNouveauDepart = etiquetteNouveauDepart();
    }
    return resultat;
}

// Each waypoint goes round the world by whole turns to lie beside the track, as a track across
// the antimeridian does. One just outside the map's part shows its flag's edge, not its name,
// which would stand apart from it.
std::vector<TDrapeau> TVueTrace::drapeaux() const {
    const QRectF carte(zoneCarte());
    const QRectF zone =
        carte.adjusted(-margeDrapeaux, -margeDrapeaux, margeDrapeaux, margeDrapeaux);
    const double centre = (geometrie_->coinMin().x + geometrie_->coinMax().x) / 2;
    std::vector<TDrapeau> resultat;
    for (const TWaypoint& waypoint : waypoints_) {
        TPlan place = projette({waypoint.lat, waypoint.lon});
        place.x += std::round(centre - place.x);
        const QPointF pied = cadrage_.pixel(place);
        if (zone.contains(pied)) {
            resultat.push_back({pied, carte.contains(pied)
                                          ? QString::fromStdString(waypoint.nom).trimmed()
                                          : QString()});
        }
    }
    return resultat;
}
