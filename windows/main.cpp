#include "langue/traduction.h"
#include "plateforme/dossiers_utilisateur.h"
#include "plateforme/processus.h"
#include "windows/application.h"
#include "windows/attente_chargement.h"
#include "windows/dialogue_ouverture.h"
#include "windows/noms_systeme.h"
#include "windows/reglages.h"
#include "windows/unit1.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string aide() {
    return traduit(R"(Usage : vireloup [FICHIER.gpx]
Ouvre la fenêtre de Vireloup ; avec un fichier GPX, le met dans le champ du fichier et le lit.
  --help      affiche cette aide
  --version   affiche la version
)");
}

} // namespace

int main(int argc, char** argv) {
    prepareSignaux();
    choisitLangue();
    // Answered before the window system is asked for anything: they work without a display.
    const std::string_view premier = argc > 1 ? argv[1] : "";
    if (premier == "--help") {
        std::fputs(aide().c_str(), stdout);
        return 0;
    }
    if (premier == "--version") {
        std::puts("vireloup " VIRELOUP_VERSION);
        return 0;
    }
    TBoitesQt boites;
    TApplication application(argc, argv, boites);
    // Qt has taken its own options (-platform, -qwindowgeometry...) out of the arguments.
    const QStringList arguments = QCoreApplication::arguments();
    // Qt's own texts, in the open dialog, speak the window's language, where installed.
    const std::string langue = langueCourante();
    QTranslator traduction;
    if (traduction.load(
            QLocale(langue.empty() ? QStringLiteral("fr") : QString::fromStdString(langue)),
            QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&traduction);
    }
    TDialogueOuvertureQt dialogue;
    const TDossiersUtilisateur dossiers = dossiersUtilisateur("Vireloup");
    const QString reglages =
        emplacementReglages(QCoreApplication::applicationFilePath(), nomAffiche(dossiers.reglages));
    // The loading window is made first: the main window shows it while it reads.
    TForm2 chargement;
    Form2 = &chargement;
    TForm1 principale({.boites = boites,
                       .dialogue = dialogue,
                       .chargement = chargement,
                       .reglages = reglages,
                       .cacheCarte = nomAffiche(dossiers.caches) + QStringLiteral("/tuiles")});
    // Qt's own start-up options (-qwindowgeometry and the platform's show request) apply here.
    principale.show();
    // Only the first file counts, as with a drop.
    if (arguments.size() > 1) {
        principale.ouvreFichierDonne(arguments[1]);
    }
    return TApplication::exec();
}
