#pragma once

#include "geometrie/chiffres.h"
#include "geometrie/montees.h"
#include "geometrie/profil.h"
#include "vue/dessin_profil.h"
#include "vue/liste_montees.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

// The strip under the map: the figures of the ride the output writes ("Parcours écrit : …")
// and the climbing the other way, its elevation profile in that order, coloured by gradient with
// its legend, and its climbs. It follows the action and the chosen start. Hovering the profile
// says which point is under the mouse, a click picks it; hovering a climb highlights it; the
// map's hover shows as a cursor.
class TVueProfil : public QWidget {
    Q_OBJECT

public:
    explicit TVueProfil(QWidget* parent);

    // A track whose whole geometry is built: its elevations are read. The points must live
    // until oublie() or the next call.
    void montre(const TPoints& points, std::shared_ptr<const TGeometrie> geometrie);
    void oublie();
    // The ride the output writes, in its order: its figures, profile and climbs are made again.
    void fixeParcours(std::vector<TMorceau> parcours);
    // The point under the mouse on the map, shown by the cursor; none takes the cursor away.
    void montreCurseur(std::optional<std::size_t> index);

    // The strip's height at a width when it may take `place` pixels: the figures' lines (wrapped
    // when narrow), then the profile, from its least height up to its full one as room allows,
    // then its legend and its climbs.
    [[nodiscard]] int hauteur(int largeur, int place) const;
    // The least strip: one line of figures over the shortest profile, its legend and climbs.
    [[nodiscard]] int hauteurMinimale() const;
    [[nodiscard]] QString texteChiffres() const { return texteChiffres_; }
    [[nodiscard]] const TSerieProfil& serie() const { return serie_; }
    [[nodiscard]] const std::vector<TMontee>& montees() const { return montees_; }
    // The point under the mouse, on the profile or the map, as a place in serie(); none once it
    // has left them.
    [[nodiscard]] std::optional<std::size_t> curseur() const { return curseur_; }
    // Where the point is drawn on the profile, in the strip's pixels; none when it is not.
    [[nodiscard]] std::optional<QPointF> pixelDuPoint(std::size_t index) const;
    // Where the climb's text is, in the strip's pixels; none when it is not shown.
    [[nodiscard]] std::optional<QRectF> placeMontee(std::size_t rang) const;
    // Where the legend of the colours is, in the strip's pixels; none when it is left out.
    [[nodiscard]] std::optional<QRectF> placeLegende() const;
    // The point's distance along the ride, where it is first written; none when the ride does
    // not hold it.
    [[nodiscard]] std::optional<double> distanceDuPoint(std::size_t index) const;

signals:
    // The user clicked on the profile near the point `index`.
    void pointChoisi(int index);
    // The point under the mouse on the profile, -1 when the mouse has left it.
    void pointSurvole(int index);
    // The climb under the mouse, its rank among montees(); -1 when none.
    void monteeSurvolee(int rang);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void leaveEvent(QEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;

private:
    void recalcule();
    [[nodiscard]] QPixmap dessine() const;
    [[nodiscard]] bool dessinable() const { return chiffres_.altitudes && !serie_.points.empty(); }
    [[nodiscard]] TEchelleProfil echelle() const;
    [[nodiscard]] int hauteurChiffres(int largeur) const;
    // The heights of the strip's parts at a width when it may take `place` pixels: the figures,
    // the profile, and under it its axis's values, the legend if it shows and the climbs' lines.
    struct TPartiesProfil {
        int chiffres = 0;
        int courbe = 0;
        int bas = 0;
        bool legende = false;
        int lignesMontees = 0;
    };
    [[nodiscard]] TPartiesProfil parties(int largeur, int place) const;
    // The climbs' lines under the legend, at a width, from `haut`, on `lignes` at most.
    [[nodiscard]] TListeMontees listeMontees(int largeur, double haut, int lignes) const;
    // As the strip shows them now.
    [[nodiscard]] TListeMontees listeMontees() const;
    [[nodiscard]] std::optional<std::size_t> placeSous(QPointF pixel) const;
    [[nodiscard]] std::optional<std::size_t> monteeSous(QPointF pixel) const;
    void survole(std::optional<std::size_t> place);
    void survoleMontee(std::optional<std::size_t> rang);

    const TPoints* points_ = nullptr;
    std::shared_ptr<const TGeometrie> geometrie_;
    std::vector<TMorceau> parcours_;
    TSerieProfil serie_;
    TChiffres chiffres_;
    std::vector<TMontee> montees_;
    QStringList textesMontees_;
    QString texteChiffres_;
    std::optional<std::size_t> curseur_;        // a place in serie_
    std::optional<std::size_t> monteeSurvolee_; // a rank in montees_

    // Everything but the cursor and the climb hovered, made again when the ride, the size or
    // the palette change.
    mutable QPixmap image_;
};
