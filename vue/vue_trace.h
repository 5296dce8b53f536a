#pragma once

#include "carte/tuiles.h"
#include "geometrie/geometrie_trace.h"
#include "vue/cadrage.h"
#include "vue/dessin_trace.h"
#include "vue/textes_vue.h"

#include <QCheckBox>
#include <QPolygonF>
#include <QWidget>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

// The track drawn on the Web Mercator plane, fitted to the view: the start and end markers,
// arrows for the direction of travel, a scale bar, the chosen starting point, and above it a
// line on whether the track is a loop. A click near the line picks the nearest point; the
// wheel zooms, dragging pans, a double click fits the whole track again; Left, Right, Page Up
// and Page Down move the chosen point. The geometry of a new track is built in the background,
// so that a read never waits for it.
class TVueTrace : public QWidget {
    Q_OBJECT

public:
    enum class TMode { origine, inversion };

    explicit TVueTrace(QWidget* parent);
    ~TVueTrace() override;
    TVueTrace(const TVueTrace&) = delete;
    TVueTrace& operator=(const TVueTrace&) = delete;

    // A track just read: the view shows it once its geometry is built. The points must live
    // until the next call; suspend() must come before anything replaces them.
    void montre(const TListePoints& points);
    // Before a read that may replace the points: the background build stops.
    void suspend();
    // After a read that failed: the track shown stays, and its build goes on if it stopped.
    void reprend();
    // The chosen starting point, -1 for none.
    void choisit(int index);
    void fixeMode(TMode mode);
    // The map under the track, shown while `actif`; the view's "Fond de carte" box switches
    // it.
    void fixeFond(TFournisseurTuiles* fond, bool actif);
    [[nodiscard]] QCheckBox* caseCarte() const { return caseCarte_; }

    // Whether the whole geometry of the track is built and drawn (not only its sketch).
    [[nodiscard]] bool pret() const { return geometrie_ != nullptr && !esquisse_; }
    // Whether the track shows, from its sketch or its whole geometry.
    [[nodiscard]] bool dessinee() const { return geometrie_ != nullptr; }
    // Where a positioned point is drawn now, in the view's pixels.
    [[nodiscard]] QPointF pixelDuPoint(std::size_t index) const;
    [[nodiscard]] QString texteInfo() const { return info_; }
    [[nodiscard]] TTexteBoucle boucle() const { return boucle_; }
    [[nodiscard]] QString texteSegments() const { return segments_; }
    // Why the map does not show, or nothing.
    [[nodiscard]] QString etatCarte() const { return fond_ == nullptr ? QString() : fond_->etat(); }

    // Pixels from the line within which a click picks a point.
    static constexpr double rayonClic = 12;

signals:
    // The user picked the point `index` with the mouse or the keyboard.
    void pointChoisi(int index);
    // The user turned the map on or off.
    void carteActivee(bool active);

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
    void lanceConstruction();
    void recoit(std::shared_ptr<const TGeometrie> geometrie, unsigned generation, bool esquisse);
    void ajuste();
    void survole(QPointF pixel);
    [[nodiscard]] std::optional<std::size_t> pointPres(QPointF pixel);
    [[nodiscard]] int hauteurBandeau() const;
    void metAJourDessin();
    // How far the view has been panned since the line was cut, in pixels.
    [[nodiscard]] QPointF decalageDessin() const;
    void peintMessage(QPainter& peintre, const QString& message) const;
    void peintTrace(QPainter& peintre) const;
    void peintMarqueur(QPainter& peintre, std::size_t index, const QColor& couleur,
                       const QString& etiquette, bool aGauche) const;
    void peintEchelle(QPainter& peintre) const;
    void peintBandeaux(QPainter& peintre) const;
    // Draws the tiles under the track, finer ones asked for when the view has moved; returns
    // whether any tile showed.
    bool peintTuiles(QPainter& peintre);
    void peintAttribution(QPainter& peintre) const;

    const TListePoints* points_ = nullptr;
    std::shared_ptr<const TGeometrie> geometrie_;
    bool esquisse_ = false;   // geometrie_ is a sketch: no pick, no chosen point yet
    unsigned generation_ = 0; // of the build whose result is awaited
    TCadrage cadrage_;
    bool ajustee_ = true; // the whole track is fitted, not zoomed or moved by the user
    int choisi_ = -1;
    TMode mode_ = TMode::origine;
    TTexteBoucle boucle_;
    QString segments_;
    QString info_;

    TFournisseurTuiles* fond_ = nullptr;
    QCheckBox* caseCarte_;
    std::optional<TCadrage> cadrageDemande_; // the view when tiles were last asked for

    // The drawing for cadrageDessin_, kept while the view neither pans nor zooms.
    std::optional<TCadrage> cadrageDessin_;
    QPolygonF ligne_;
    std::vector<TFleche> fleches_;

    std::optional<QPointF> appui_; // where the left button went down, until it goes up
    QPointF dernierePosition_;
    bool glisse_ = false;

    // Last, so that it stops before anything it uses goes.
    std::jthread construction_;
};
