#pragma once

#include "windows/boites.h"

#include <QApplication>

// The application object: every window gets the program's icon, and a failure that escapes an
// event handler is shown in the default failure box, and the program goes on.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv, TBoites& boites);
    bool notify(QObject* destinataire, QEvent* evenement) override;

private:
    TBoites& boites_;
};
