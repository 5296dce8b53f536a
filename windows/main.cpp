#include "windows/application.h"
#include "windows/attentechargement.h"
#include "windows/dialogue_ouverture.h"
#include "windows/reglages.h"
#include "windows/unit1.h"

int main(int argc, char** argv) {
    TBoitesQt boites;
    TApplication application(argc, argv, boites);
    TDialogueOuvertureQt dialogue;
    TForm1 principale({boites, dialogue, cheminReglages(QCoreApplication::applicationFilePath())});
    TForm2 chargement;
    Form2 = &chargement;
    // Qt's own start-up options (-qwindowgeometry and the platform's show request) apply here.
    principale.show();
    return TApplication::exec();
}
