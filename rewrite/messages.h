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
[[nodiscard]] std::string messageEchecLecture(std::string_view nomFichier);
