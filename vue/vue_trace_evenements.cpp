// The view's mouse and keyboard: a click picks, a drag pans, the wheel zooms, a double click
// fits, the arrow and page keys move the chosen point, hovering says which point is there.
#include "vue/choix_point.h"
#include "vue/vue_trace.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace {

constexpr double seuilGlissement = 4; // pixels before a press becomes a drag
constexpr double zoomParCran = 1.25;  // for one notch of a wheel
constexpr double cranMolette = 120;   // what Qt counts for one notch

} // namespace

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
    if (evenement->button() == Qt::LeftButton) {
        choixAvantClic_.reset();
    }
    if (evenement->button() == Qt::LeftButton && appui_ && !glisse_) {
        if (const std::optional<std::size_t> point = pointPres(evenement->position())) {
            choixAvantClic_ = choisi_;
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

// A double click fits the view; the point its first click picked is given back, so that the
// chosen start never moves unnoticed.
void TVueTrace::mouseDoubleClickEvent(QMouseEvent* evenement) {
    if (evenement->button() == Qt::LeftButton && choixAvantClic_) {
        const int avant = *std::exchange(choixAvantClic_, std::nullopt);
        choisit(avant);
        emit pointChoisi(avant);
    }
    ajuste();
    evenement->accept();
}

void TVueTrace::wheelEvent(QWheelEvent* evenement) {
    ajustee_ = false;
    cadrage_.zoome(evenement->position(),
                   std::pow(zoomParCran, evenement->angleDelta().y() / cranMolette));
    update();
    evenement->accept();
}

void TVueTrace::keyPressEvent(QKeyEvent* evenement) {
    const std::optional<int> index =
        points_ == nullptr
            ? std::nullopt
            : pointApresTouche(evenement->key(), choisi_, static_cast<int>(points_->points.size()));
    if (!index) {
        QWidget::keyPressEvent(evenement);
        return;
    }
    choisit(*index);
    emit pointChoisi(*index);
    // The information line follows the start the keys move, rather than keeping a point hovered
    // before.
    if (pret() && geometrie_->positionne(static_cast<std::size_t>(*index))) {
        info_ = infoPoint(static_cast<std::size_t>(*index));
        update();
    }
}

void TVueTrace::leaveEvent(QEvent* evenement) {
    profil_->montreCurseur(std::nullopt);
    if (!info_.isEmpty()) {
        info_.clear();
        update();
    }
    QWidget::leaveEvent(evenement);
}

void TVueTrace::survole(QPointF pixel) {
    QString info;
    const std::optional<std::size_t> point = pointPres(pixel);
    if (point) {
        info = infoPoint(*point);
    }
    profil_->montreCurseur(point);
    if (info != info_) {
        info_ = info;
        update();
    }
}
