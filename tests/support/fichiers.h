#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A path from a name's bytes as the core takes them (UTF-8), and a path's name as such bytes.
// Windows' standard library would convert through the ANSI code page instead.
[[nodiscard]] std::filesystem::path cheminDe(std::string_view utf8);
[[nodiscard]] std::string texteDe(const std::filesystem::path& chemin);

// A fresh folder under the system's temporary folder, removed with everything in it.
class TDossierTemporaire {
public:
    TDossierTemporaire();
    TDossierTemporaire(const TDossierTemporaire&) = delete;
    TDossierTemporaire& operator=(const TDossierTemporaire&) = delete;
    ~TDossierTemporaire();

    [[nodiscard]] const std::filesystem::path& chemin() const { return chemin_; }
    // The path of the file `nom` (UTF-8, "/" between folders) of the folder, as bytes.
    [[nodiscard]] std::string dans(std::string_view nom) const;
    // Writes `octets` to the file `nom` in the folder and returns its path as bytes.
    std::string ecrit(std::string_view nom, std::string_view octets) const;

private:
    std::filesystem::path chemin_;
};

[[nodiscard]] std::string litFichier(const std::filesystem::path& chemin);
void ecritFichier(const std::filesystem::path& chemin, std::string_view octets);
// The same for a path as the core takes it (UTF-8).
[[nodiscard]] std::string litFichier(const std::string& chemin);
void ecritFichier(const std::string& chemin, std::string_view octets);
// Writes "<gpx>" over the file's first bytes, in place, once the clock has moved past its step,
// so that the new time of change shows on any system; whether the bytes were written.
[[nodiscard]] bool ecritEnPlace(const std::string& chemin);
// Writes another version of the file over it, in place and of the same size (its first digit
// changed), and sets its time of change back to what it was: neither tells of the write.
// Whether it was done.
[[nodiscard]] bool reecritSansTrace(const std::string& chemin);
// The names of the entries of a folder, sorted.
[[nodiscard]] std::string listeDossier(const std::filesystem::path& dossier);
