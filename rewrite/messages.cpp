#include "rewrite/messages.h"

TMessage messageRienLu() {
    return {TGenreMessage::erreur, "Vous devez d'abord lire un fichier trace !!"};
}

TMessage messageEchecCreation(std::string_view nomSortie) {
    return {TGenreMessage::erreur, "Impossible de creer le fichier" + std::string(nomSortie)};
}

TMessage messageSucces(std::string_view nomSortie) {
    return {TGenreMessage::information,
            "Le fichier " + std::string(nomSortie) + " a été généré avec succes"};
}

std::string messageEchecLecture(std::string_view nomFichier) {
    return "Impossible d'ouvrir le fichier" + std::string(nomFichier);
}
