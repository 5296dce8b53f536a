#pragma once

#include "rewrite/messages.h"
#include "track/traces_points.h"

#include <cstdio>
#include <string>
#include <string_view>

inline constexpr int succes = 0;
inline constexpr int echec = 1;       // a read or an action failed
inline constexpr int erreurUsage = 2; // the command line is wrong

// Writes the text and a line feed.
void ecrit(std::FILE* flux, std::string_view texte);

// Information on the standard output, errors on the standard error. Messages name files and
// points that come from outside: they are printed escaped.
// A message's note goes to the standard error after it.
class TConsole final : public TBoitesMessage {
public:
    void erreur(std::string_view texte) override;
    void information(std::string_view texte) override;
    void montre(const TMessage& message) override;
};

// Says what is wrong with the command line; returns erreurUsage.
int usage(std::string_view probleme);

// What a command says of the segments it reads: a new start joins those of its track, and the
// reading says what one from the first point would join; the reversal keeps them apart.
enum class TNoteSegments { sans, avec };

// Reads the file into the current document, with the note on the segments of the first point's
// track when asked; says why and returns false when it cannot.
[[nodiscard]] bool lit(const std::string& fichier, TConsole& console, TNoteSegments note);

// "Note : 3 segments réunis en un seul" on the error output, when a new start joins several
// segments of the track `tournee`.
void ecritNoteSegments(TConsole& console, const TTracePoints& tournee);

// The exit status once every output is flushed: a write to the standard output or error that
// failed (a full disk, a closed pipe) must not pass for success.
[[nodiscard]] int verifieSorties(int statut);
