#include "windows/application.h"
#include "windows/attentechargement.h"
#include "windows/dialogue_ouverture.h"
#include "windows/reglages.h"
#include "windows/unit1.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <csignal>

int main(int argc, char** argv) {
    // Past a file size limit a write must fail and be reported, not kill the program.
    std::signal(SIGXFSZ, SIG_IGN);
    TBoitesQt boites;
    TApplication application(argc, argv, boites);
    // The window is French: so are Qt's own texts, in the open dialog, where installed.
    QTranslator traduction;
    if (traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&traduction);
    }
    TDialogueOuvertureQt dialogue;
    TForm1 principale({boites, dialogue, cheminReglages(QCoreApplication::applicationFilePath())});
    TForm2 chargement;
    Form2 = &chargement;
    // Qt's own start-up options (-qwindowgeometry and the platform's show request) apply here.
    principale.show();
    return TApplication::exec();
}
