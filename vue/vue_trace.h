#pragma once

#include "carte/fournisseur_tuiles.h"
#include "vue/cadrage.h"
#include "vue/construction_geometrie.h"
#include "vue/couleurs_vue.h"
#include "vue/dessin_trace.h"
#include "vue/disposition.h"
#include "vue/drapeaux.h"
#include "vue/surimpressions.h"
#include "vue/textes_vue.h"
#include "vue/vue_profil.h"

#include <QCheckBox>
#include <QPolygonF>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

// The track drawn on the Web Mercator plane, fitted to the view: the start and end markers,
// arrows for the direction of travel, a scale bar, the chosen starting point, and above it a
// line on whether the track is a loop. A click near the line picks the nearest point; the
// wheel zooms, dragging pans, a double click fits the whole track again; Left, Right, Page Up
// and Page Down move the chosen point. Under the map, a strip holds the track's figures and its
// elevation profile (TVueProfil). The widget keeps the events, the transform and the
// composition: the geometry is built in the background (TConstructionGeometrie), the map
// decides its tiles (tuilesVisibles), and what is drawn over the track is drawn by functions.
class TVueTrace : public QWidget {
    Q_OBJECT

public:
    // A track of the file read, which a new start in it turns round: its points, and what it
    // says of its segments that it joins ("3 segments réunis en un seul", or nothing).
    struct TTraceDuFichier {
        TPlagePoints points;
        QString noteSegments = {};
    };

    explicit TVueTrace(QWidget* parent,
                       TConstructeurGeometrie constructeur = &TGeometrie::construis);

    // A file just read, with its tracks and its segments that hold points in file order (none:
    // each track as one, or the file as one) and its waypoints: the view shows it once its
    // geometry is built. The points must live until the next call; suspend() must come before
    // anything replaces them.
    void montre(const TListePoints& points, std::vector<TTraceDuFichier> traces,
                std::vector<TPlagePoints> segments = {}, std::vector<TWaypoint> waypoints = {});
    // Before a read that may replace the points: the background build stops.
    void suspend() { construction_.arrete(); }
    // The track is no longer the one to show: the view goes back to its hint, and the points
    // may go.
    void oublie();
    // The chosen starting point, -1 for none.
    void choisit(int index);
    [[nodiscard]] int choisi() const { return choisi_; }
    // What the output will do: the ride, its figures and its arrows follow.
    void fixeAction(TAction action);
    // The map under the track, shown while `actif`; the view's "Fond de carte" box switches
    // it.
    void fixeFond(TFournisseurTuiles* fond, bool actif);
    [[nodiscard]] QCheckBox* caseCarte() const { return caseCarte_; }
    // The strip under the map: the figures and the elevation profile.
    [[nodiscard]] TVueProfil* profil() const { return profil_; }

    // Whether the whole geometry of the track is built and drawn (not only its sketch).
    [[nodiscard]] bool pret() const { return geometrie_ != nullptr && !esquisse_; }
    // Whether the track shows, from its sketch or its whole geometry.
    [[nodiscard]] bool dessinee() const { return geometrie_ != nullptr; }
    // The arrows of the last drawing, in its pixels.
    [[nodiscard]] const std::vector<TFleche>& fleches() const { return fleches_; }
    // Where a positioned point is drawn now, in the view's pixels.
    [[nodiscard]] QPointF pixelDuPoint(std::size_t index) const;
    [[nodiscard]] QString texteInfo() const { return info_; }
    // The new start's label: where it lies along the ride, and along its track as read.
    [[nodiscard]] QString etiquetteNouveauDepart() const;
    // The point hovered on the profile, dotted on the map; none once the mouse has left it.
    [[nodiscard]] std::optional<std::size_t> pointSurvole() const { return survolProfil_; }
    [[nodiscard]] TTexteBoucle boucle() const { return boucle_; }
    // The segments joined, said only for a new start: the reversal keeps them apart.
    [[nodiscard]] QString texteSegments() const {
        const TTraceDuFichier* tournee = traceTournee();
        return tournee != nullptr ? tournee->noteSegments : QString();
    }
    // Why the track cannot be drawn (its geometry could not be built), or nothing; the track
    // read stays the window's to work on.
    [[nodiscard]] QString texteEchec() const { return echec_; }
    // The map's part of the view, above the profile.
    [[nodiscard]] QRect zoneCarte() const;
    // The least map that stays usable, and the least view that holds it over its strip: the
    // window gives the view that much where it has the room.
    static constexpr QSize carteUtilisable{360, 260};
    [[nodiscard]] QSize tailleUtilisable() const;
    // Where the last paint put the bands, boxes and labels.
    [[nodiscard]] const TDisposition& disposition() const { return disposition_; }
    // Why the map does not show, or nothing.
    [[nodiscard]] QString etatCarte() const { return fond_ == nullptr ? QString() : fond_->etat(); }

signals:
    // The user picked the point `index` with the mouse or the keyboard.
    void pointChoisi(int index);
    // The user turned the map on or off.
    void carteActivee(bool active);
    // The whole geometry of the points shown is built (after its sketch, for a long track).
    void geometrieConstruite(std::shared_ptr<const TGeometrie> geometrie);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void wheelEvent(QWheelEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void leaveEvent(QEvent* evenement) override;

private:
    void recoit(std::shared_ptr<const TGeometrie> geometrie, bool esquisse);
    void echoue(const std::exception_ptr& echec);
    void ajuste();
    void survole(QPointF pixel);
    // The information line of a point: where it lies along the ride the output writes.
    [[nodiscard]] QString infoPoint(std::size_t index) const;
    // The hovered point, its dot on the map and its cursor on the profile go: the ride changed.
    void oublieSurvol();
    // The strip under the map (vue_trace_profil.cpp).
    void relieProfil();
    // The point under the mouse on the profile: its information line and a dot on the map.
    void survoleProfil(int index);
    // The ride, the profile's order, the figures and the loop check: the action's, from the
    // chosen start.
    void suitOrdre();
    [[nodiscard]] bool tourne() const {
        return action_ == TAction::origine || action_ == TAction::origineInversee;
    }
    // The track that a new start turns round: the chosen point's, or the first when none is
    // chosen; none for the reversal, which writes every point.
    [[nodiscard]] const TTraceDuFichier* traceTournee() const;
    // The points that the output rewrites: the track turned round, or all of them.
    [[nodiscard]] TPlagePoints plageEcrite() const;
    // The strip under the map, as high as its figures need at the view's width.
    void placeProfil();
    [[nodiscard]] int hauteurProfil() const;
    // What the bands and boxes say, for the scale `echelle`, with the map's credit or without.
    [[nodiscard]] TContenuVue contenu(const TEchelle& echelle, bool attribution) const;
    // Where the fitted track goes: between the band above and the boxes below it, clear of them.
    [[nodiscard]] QRectF zoneAjustement() const;
    [[nodiscard]] std::optional<std::size_t> pointPres(QPointF pixel) const;
    void metAJourDessin() const;
    [[nodiscard]] QRectF gardeDessin() const;
    // How far the view has been panned since the line was cut, in pixels.
    [[nodiscard]] QPointF decalageDessin() const;
    [[nodiscard]] bool carteMontree() const;
    [[nodiscard]] QString messageSansTrace() const;
    void peintVue(QPainter& peintre, const TCouleursVue& couleurs, bool tuiles,
                  const QString& echelle);
    // Draws the tiles under the track, and asks for them when the view has moved; returns
    // whether any tile showed.
    bool peintCarte(QPainter& peintre);
    void peintTrace(QPainter& peintre, const QColor& couleur) const;
    // The straight lines between the drawn pieces: dashed where the output writes them, dotted
    // where the ride has a gap.
    void peintLiens(QPainter& peintre, const QColor& couleur) const;
    // The climb hovered under the profile, over the track.
    void peintMonteeSurvolee(QPainter& peintre) const;
    // The arrows of the drawn pieces, each in the direction the output writes it.
    void metAJourFleches() const;
    [[nodiscard]] TMarqueurs marqueurs() const;
    // The waypoints that stand in the map's part of the view.
    [[nodiscard]] std::vector<TDrapeau> drapeaux() const;
    [[nodiscard]] QString texteBas() const;

    const TListePoints* points_ = nullptr;
    std::shared_ptr<const TGeometrie> geometrie_;
    bool esquisse_ = false; // geometrie_ is a sketch: no pick, no chosen point yet
    TCadrage cadrage_;
    bool ajustee_ = true; // the whole track is fitted, not zoomed or moved by the user
    int choisi_ = -1;
    TAction action_ = TAction::origine;
    TTexteBoucle boucle_;
    std::vector<TTraceDuFichier> traces_;
    std::vector<TWaypoint> waypoints_;
    std::vector<TPlagePoints> segments_;
    std::vector<TMorceau> parcours_;
    std::vector<bool> descendants_; // a segment a bool: written from its last point down
    QString info_;
    QString echec_;
    std::optional<std::size_t> survolProfil_;
    std::optional<std::size_t> monteeSurvolee_; // a rank among the profile's climbs

    TDisposition disposition_;

    TFournisseurTuiles* fond_ = nullptr;
    QCheckBox* caseCarte_;
    TVueProfil* profil_;
    std::optional<TCadrage> cadrageDemande_; // the view when tiles were last asked for

    // The drawing for cadrageDessin_, kept while the view neither pans nor zooms; made when
    // first needed, by a paint or a pick.
    mutable std::optional<TCadrage> cadrageDessin_;
    mutable std::vector<QPolygonF> traits_; // a segment a line, in file order
    mutable std::vector<TFleche> fleches_;
    mutable bool flechesAJour_ = false;

    std::optional<QPointF> appui_; // where the left button went down, until it goes up
    QPointF dernierePosition_;
    bool glisse_ = false;
    // The chosen point before the last click picked another, until the next click: a double
    // click gives it back.
    std::optional<int> choixAvantClic_;

    TConstructionGeometrie construction_;
};
