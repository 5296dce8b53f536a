#pragma once

#include "bench/souris.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

// Times a click as the window shows it: from the press, through everything the click sets off
// (the chosen point, the list, the profile, the queued calls), to the end of the last paint of
// the window that follows it, each paint drawing every widget marked since and flushing them at
// once. The click is taken as shown once no paint has come for `calme`.
class TClicPeint : public QObject {
public:
    explicit TClicPeint(QWidget* fenetre) : fenetre_(fenetre) {
        fenetre_->installEventFilter(this);
    }
    ~TClicPeint() override { fenetre_->removeEventFilter(this); }
    TClicPeint(const TClicPeint&) = delete;
    TClicPeint& operator=(const TClicPeint&) = delete;

    static constexpr qint64 calme = 100;       // milliseconds
    static constexpr qint64 attenteMax = 5000; // milliseconds

    // Milliseconds from a click at `ici` in `cible` to the end of the last paint that shows it.
    double clic(QWidget* cible, QPointF ici) {
        chrono_.start();
        finPeinture_ = 0;
        attendsCalme(); // what earlier work left is not this click's
        chrono_.start();
        finPeinture_ = -1;
        envoieSouris(cible, QEvent::MouseButtonPress, ici, Qt::LeftButton, Qt::LeftButton);
        envoieSouris(cible, QEvent::MouseButtonRelease, ici, Qt::LeftButton, Qt::NoButton);
        attendsCalme();
        return static_cast<double>(finPeinture_) / 1e6;
    }

protected:
    // The window's paint is its update request: it is handled here so that its end is seen.
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (objet != fenetre_ || evenement->type() != QEvent::UpdateRequest) {
            return false;
        }
        fenetre_->removeEventFilter(this);
        QCoreApplication::sendEvent(fenetre_, evenement);
        fenetre_->installEventFilter(this);
        finPeinture_ = chrono_.nsecsElapsed();
        return true;
    }

private:
    // Until a paint has come and none for `calme` since. A click that shows nothing is a fault
    // of the benchmark (it missed what it clicked on): it stops rather than waits for ever.
    void attendsCalme() {
        QElapsedTimer depuis;
        depuis.start();
        qint64 derniere = finPeinture_;
        while (finPeinture_ < 0 || depuis.elapsed() < calme) {
            if (finPeinture_ < 0 && depuis.elapsed() > attenteMax) {
                std::fputs("a click showed nothing\n", stderr);
                std::abort();
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            if (finPeinture_ != derniere) {
                derniere = finPeinture_;
                depuis.restart();
            }
        }
    }

    QWidget* fenetre_;
    QElapsedTimer chrono_;
    qint64 finPeinture_ = -1; // nanoseconds from the press, -1 before the first paint
};
