#pragma once

#include "windows/place_fenetre.h"

#include <QString>

#include <optional>

#include <stdexcept>

// The settings file could not be written.
class EIniFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The settings file beside the program: its path with the extension (after the last "/", "\"
// or ":") replaced by ".ini", or ".ini" appended when it has none.
[[nodiscard]] QString cheminReglages(const QString& cheminProgramme);

// Where the settings live, chosen once at start-up: beside the program when its settings file
// is already there, or when its folder can be written and it is not an installed copy (a
// portable copy, a build folder); else "vireloup.ini" in the user's configuration folder
// `dossierUtilisateur`, created on the first write. An installed copy is one beside which its
// installation left its mark: the desktop entry of its prefix (PREFIX/bin/vireloup beside
// PREFIX/share/applications/vireloup.desktop), or the uninstaller that the Windows installer
// puts beside vireloup.exe. Root can write /usr/bin, and on Windows Qt judges a folder from its
// read-only attribute alone, not from the user's rights, so that Program Files looks writable:
// a program must not leave its settings there.
[[nodiscard]] QString emplacementReglages(const QString& cheminProgramme,
                                          const QString& dossierUtilisateur);

// The last file name remembered, cut to 2047 characters; `parDefaut` when there is none.
[[nodiscard]] QString lisDernierFichier(const QString& reglages, const QString& parDefaut);

// The map under the track: on unless the settings say "active=0" in [CARTE]; its tiles from
// the URL template of "source" there, OpenStreetMap's by default.
[[nodiscard]] bool lisCarteActive(const QString& reglages);
[[nodiscard]] QString lisSourceCarte(const QString& reglages);
// Throws EIniFileException when the file cannot be written.
void ecritCarteActive(const QString& reglages, bool active);

// Whether the track written is named after the action: off unless the settings say
// "nommer=1" in [OPTIONS].
[[nodiscard]] bool lisNommeTrace(const QString& reglages);
// Throws EIniFileException when the file cannot be written.
void ecritNommeTrace(const QString& reglages, bool nomme);

// Whether the outputs leave the turn instructions out: off unless the settings say
// "supprimerIndications=1" in [OPTIONS].
[[nodiscard]] bool lisSupprimeIndications(const QString& reglages);
// Throws EIniFileException when the file cannot be written.
void ecritSupprimeIndications(const QString& reglages, bool supprime);

// Stores the file name at once, on disk when it returns; other entries of the file stay.
// Throws EIniFileException when the file cannot be written.
void ecritDernierFichier(const QString& reglages, const QString& nom);

// The main window's place and size ([FENETRE]), none until they have been written.
[[nodiscard]] std::optional<TPlaceFenetre> lisPlaceFenetre(const QString& reglages);
// Throws EIniFileException when the file cannot be written.
void ecritPlaceFenetre(const QString& reglages, const TPlaceFenetre& place);
