#include "windows/application.h"

#include "windows/icone.h"

TApplication::TApplication(int& argc, char** argv, TBoites& boites)
    : QApplication(argc, argv), boites_(boites) {
    setWindowIcon(iconeVireloup());
}

bool TApplication::notify(QObject* destinataire, QEvent* evenement) {
    try {
        return QApplication::notify(destinataire, evenement);
    } catch (const std::exception& echec) {
        montreEchecNonTraite(boites_, echec);
    }
    return false;
}
