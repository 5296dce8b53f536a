#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct TPointsMalPlaces;
struct TCompteIndications;

enum class TGenreMessage { erreur, information };

// What an action tells the user when it ends.
struct TMessage {
    TGenreMessage genre;
    std::string texte;
    // A line that goes with the text, when the action did not do all it was asked to.
    std::string note = {};
    // The file the action wrote, when it wrote one: the window offers to show its folder.
    std::string fichierEcrit = {};

    friend bool operator==(const TMessage&, const TMessage&) = default;
};

// Where every message goes: modal boxes in the window, the console for the command line, a
// recorder in the tests. Each call returns once the user has seen the message.
class TBoitesMessage {
public:
    virtual void erreur(std::string_view texte) = 0;
    virtual void information(std::string_view texte) = 0;

    // One box, the note on a line under the text.
    virtual void montre(const TMessage& message) {
        if (message.genre == TGenreMessage::erreur) {
            erreur(texteComplet(message));
        } else {
            information(texteComplet(message));
        }
    }

    [[nodiscard]] static std::string texteComplet(const TMessage& message) {
        return message.note.empty() ? message.texte : message.texte + "\n" + message.note;
    }

protected:
    ~TBoitesMessage() = default;
};

[[nodiscard]] TMessage messageRienLu();
// "Impossible de creer le fichier" and the output's name, then, after a blank line, why.
[[nodiscard]] TMessage messageEchecCreation(std::string_view nomSortie, std::string_view cause);
[[nodiscard]] TMessage messageSucces(std::string_view nomSortie);
// An output refused because points stand where it could not keep them (see TPointsMalPlaces):
// written, it would no longer be well-formed XML, or would move elements into others of
// another kind. The cause says where.
[[nodiscard]] TMessage messagePointsMalPlaces(std::string_view nomSortie,
                                              const TPointsMalPlaces& malPlaces);
// The message of a failed read: "Impossible d'ouvrir le fichier" and the file's name, then,
// after a blank line, the cause in plain words.
[[nodiscard]] std::string messageEchecLecture(std::string_view nomFichier, std::string_view cause);

// The cause of the read failure being handled: to be called inside a catch block. What is no
// failure of a read (a fault of the program) is thrown again, so that it never passes for a
// missing file.
[[nodiscard]] std::string causeEchecLecture();

// The cause of the write failure being handled: to be called inside a catch block.
[[nodiscard]] std::string causeEchecEcriture();

// Why a label cannot name an output: nothing of its own is left once the characters that a
// file name cannot hold are replaced and its last blanks and dots dropped.
[[nodiscard]] std::string causeLibelleSansNom();

// The change of starting point has no point to start from: the chooser's text names no entry
// of the list. No file is at fault: the message names none.
[[nodiscard]] TMessage messageHorsListe();

// What a note says when the times could not be recomputed: "Heures gardées telles quelles : le
// point 12 n'a pas d'heure lisible." (`numero` counted from 1), or that the new times would
// leave the years a value can write.
[[nodiscard]] std::string noteHeuresIllisibles(std::size_t numero);
[[nodiscard]] std::string noteHeuresHorsLimites();

// "3 segments réunis en un seul": the change of starting point writes the points of the
// several segments of a track as one run. Empty for one segment.
[[nodiscard]] std::string noteSegments(int segments);

// What an output did with the turn instructions: "12 indications de direction retournées, 1
// sortie de rond-point retirée", "3 indications de direction recalculées" (a new start's),
// "2 indications de direction supprimées"; the parts that say nothing left out, empty when
// none says anything.
[[nodiscard]] std::string noteIndications(const TCompteIndications& compte);
