#pragma once

#include "tests/windows/enregistreur.h"
#include "windows/application.h"
#include "windows/attente_chargement.h"
#include "windows/unit1.h"

#include <QObject>
#include <QTest>

#include <filesystem>
#include <memory>

// A path as the windows take it.
[[nodiscard]] QString chemin(const std::filesystem::path& p);

// What the window tests share: the recorder that stands in for the boxes (the application's
// failure box included), the simulated open dialog, and the two windows made anew on a
// settings file.
class TBancFenetres : public QObject {
protected:
    explicit TBancFenetres(TEnregistreurBoites& boites) : boites_(boites) {}

    // The loading window, then the main window on `reglages` (with a map when `cacheCarte` is
    // given), as the program makes them; the previous ones go first.
    void cree(const QString& reglages, const QString& cacheCarte = {},
              TConstructeurGeometrie construisGeometrie = &TGeometrie::construis);
    // The main window, then the loading window; the global no longer names the main window.
    void detruit();

    TEnregistreurBoites& boites_;
    TDialogueSimule dialogue_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
};

// The main of a window test: the tests run under the program's own application object.
template <class Test> int lanceTests(int argc, char** argv) {
    TEnregistreurBoites boites;
    TApplication application(argc, argv, boites);
    Test tests(boites);
    return QTest::qExec(&tests, argc, argv);
}
