#pragma once

#include <string>
#include <string_view>

enum class TGenreMessage { erreur, information };

// What an action tells the user when it ends.
struct TMessage {
    TGenreMessage genre;
    std::string texte;

    friend bool operator==(const TMessage&, const TMessage&) = default;
};

// Where every message goes: modal boxes in the window, the console for the command line, a
// recorder in the tests. Each call returns once the user has seen the message.
class TBoitesMessage {
public:
    virtual void erreur(std::string_view texte) = 0;
    virtual void information(std::string_view texte) = 0;

    void montre(const TMessage& message) {
        if (message.genre == TGenreMessage::erreur) {
            erreur(message.texte);
        } else {
            information(message.texte);
        }
    }

protected:
    ~TBoitesMessage() = default;
};

[[nodiscard]] TMessage messageRienLu();
[[nodiscard]] TMessage messageEchecCreation(std::string_view nomSortie);
[[nodiscard]] TMessage messageSucces(std::string_view nomSortie);
// The message of a failed read: "Impossible d'ouvrir le fichier" and the file's name, then,
// after a blank line, the cause in plain words.
[[nodiscard]] std::string messageEchecLecture(std::string_view nomFichier, std::string_view cause);

// The cause of the read failure being handled: to be called inside a catch block. What is no
// failure of a read (a fault of the program) is thrown again, so that it never passes for a
// missing file.
[[nodiscard]] std::string causeEchecLecture();

// "3 segments réunis en un seul": the points of several segments are read and written as one
// run. Empty for one segment.
[[nodiscard]] std::string noteSegments(int segments);
