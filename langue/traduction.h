#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The program's texts in the user's language. The sources are the French texts, byte for byte;
// a catalogue po/<langue>.po, compiled into the program, gives another language's. A text that
// the chosen catalogue lacks, or every text where none is chosen, stays French.
//
// One catalogue serves the whole process, chosen at start as gettext does: every message
// builder of the core, the command line and the window reads it, as they would read gettext's.

// Chooses the catalogue from the environment and the system's language (see
// languesDemandees); French where none matches.
void choisitLangue();
// Chooses the catalogue of the first of `langues`, in the order asked, that French (the
// program's own texts, no catalogue needed) or a catalogue of the build speaks.
void choisitParmi(const std::vector<std::string>& langues);

// Chooses the catalogue of `langue` ("en", "de_AT"...), French for an empty name or one without
// a catalogue; says whether it found one. Choosing again replaces the catalogue: texts already
// translated keep their language.
bool installeLangue(std::string_view langue);

// The catalogue in use ("en", "de"), empty for French.
[[nodiscard]] std::string langueCourante();

[[nodiscard]] std::string traduit(std::string_view source);
// A short text whose meaning its context tells (gettext's msgctxt), as a separator of numbers.
[[nodiscard]] std::string traduitSelon(std::string_view contexte, std::string_view source);

// The model with each "%s" replaced by the next value, or "%N$s" by the N-th (counted from 1),
// which lets a translation put them in another order; "%%" is one "%". The models are the
// program's own: a directive without a value is left out.
[[nodiscard]] std::string formate(std::string_view modele,
                                  std::initializer_list<std::string_view> valeurs);
