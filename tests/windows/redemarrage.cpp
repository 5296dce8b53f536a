// Starts the main window on a settings file, prints the file name it starts with, then, when
// given one, puts a new name into the field. Usage: redemarrage SETTINGS [NEW_NAME]
#include "tests/windows/enregistreur.h"
#include "windows/application.h"
#include "windows/attente_chargement.h"
#include "windows/unit1.h"

#include <cstdio>

int main(int argc, char** argv) {
    TEnregistreurBoites boites;
    TApplication application(argc, argv, boites);
    if (argc < 2) {
        return 2;
    }
    TDialogueSimule dialogue;
    TForm2 chargement;
    TForm1 fenetre({.boites = boites,
                    .dialogue = dialogue,
                    .chargement = chargement,
                    .reglages = QString::fromLocal8Bit(argv[1])});
    std::printf("%s\n", fenetre.Edit1->text().toUtf8().constData());
    if (argc > 2) {
        fenetre.Edit1->setText(QString::fromLocal8Bit(argv[2]));
    }
    return boites.boites.empty() ? 0 : 1;
}
