#pragma once

#include <QString>

#include <stdexcept>

// The settings file could not be written.
class EIniFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The settings file beside the program: its path with the extension (after the last "/", "\"
// or ":") replaced by ".ini", or ".ini" appended when it has none.
[[nodiscard]] QString cheminReglages(const QString& cheminProgramme);

// The last file name remembered, cut to 2047 characters; `parDefaut` when there is none.
[[nodiscard]] QString lisDernierFichier(const QString& reglages, const QString& parDefaut);

// Stores the file name at once, on disk when it returns; other entries of the file stay.
// Throws EIniFileException when the file cannot be written.
void ecritDernierFichier(const QString& reglages, const QString& nom);
