#pragma once

#include "geometrie/chiffres.h"
#include "geometrie/profil.h"
#include "vue/dessin_profil.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

// The strip under the map: the figures of what the output rewrites (the chosen start's track,
// or every point of a reversal) on one line, and its elevation profile in the order the output
// will have, which follows the action and the chosen start. Hovering the profile says which
// point is under the mouse, a click picks it; the map's hover shows as a cursor.
class TVueProfil : public QWidget {
    Q_OBJECT

public:
    explicit TVueProfil(QWidget* parent);

    // A track whose whole geometry is built: its elevations are read and its figures made. The
    // points must live until oublie() or the next call.
    void montre(const TPoints& points, std::shared_ptr<const TGeometrie> geometrie);
    void oublie();
    void fixeOrdre(TOrdreSortie ordre);
    // The point under the mouse on the map, shown by the cursor; none takes the cursor away.
    void montreCurseur(std::optional<std::size_t> index);

    // The strip's height at a width when it may take `place` pixels: the figures' line (wrapped
    // when narrow), then the profile, from its least height up to its full one as room allows.
    [[nodiscard]] int hauteur(int largeur, int place) const;
    // The least strip: one line of figures over the shortest profile.
    [[nodiscard]] int hauteurMinimale() const;
    [[nodiscard]] QString texteChiffres() const { return texteChiffres_; }
    [[nodiscard]] const TSerieProfil& serie() const { return serie_; }
    // Where the point is drawn on the profile, in the strip's pixels; none when it is not.
    [[nodiscard]] std::optional<QPointF> pixelDuPoint(std::size_t index) const;

signals:
    // The user clicked on the profile near the point `index`.
    void pointChoisi(int index);
    // The point under the mouse on the profile, -1 when the mouse has left it.
    void pointSurvole(int index);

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
    [[nodiscard]] std::optional<std::size_t> placeSous(QPointF pixel) const;
    void survole(std::optional<std::size_t> place);

    const TPoints* points_ = nullptr;
    std::shared_ptr<const TGeometrie> geometrie_;
    TChiffres chiffres_;
    std::optional<TPlagePoints> plageChiffres_; // the points that chiffres_ are of
    QString texteChiffres_;
    TOrdreSortie ordre_;
    TSerieProfil serie_;
    std::optional<std::size_t> curseur_; // a place in serie_

    // Everything but the cursor, made again when the series, the size or the palette change.
    mutable QPixmap image_;
};
