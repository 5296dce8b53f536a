#pragma once

#include "rewrite/lignes.h"
#include "rewrite/temporaires.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An output file that appears under its name only once it is whole. The lines go to an unnamed
// temporary file in the same folder (a named one, removed on failure, where the file system has
// no unnamed files); valide() puts it in place of the name. Until then a file already bearing
// the name stays as it was, and nothing is left behind: a stop signal removes the named
// temporary, and the next output in the folder removes those of a run that was killed (see
// TNomTemporaire). Every failure throws EInOutError.
class TFichierSortie final : public TLignes {
public:
    // `droits`: the permission bits to create the file with, limited by the umask.
    TFichierSortie(std::string nom, std::uint32_t droits);
    ~TFichierSortie() override;

    // Keeps the next `taille` bytes of the file for lines made elsewhere (see TBlocLignes),
    // which ecritA() puts there; the lines written after follow them. Where they go.
    [[nodiscard]] std::int64_t reserve(std::size_t taille);
    // Writes `octets` at `position`, kept by reserve(): another thread may do it while this one
    // writes on.
    void ecritA(std::string_view octets, std::int64_t position) const;
    void valide();

private:
    void creeNomme(std::uint32_t droits);
    void deborde(std::string_view octets) override;
    // Writes out the buffer.
    void vide();
    void ecrit(std::string_view octets);
    // Counts `taille` more bytes of the file, and asks the disk to take them every step.
    void avance(std::size_t taille);
    [[noreturn]] void echoue(const char* operation) const;

    std::string nom_;
    std::string base_; // the name within its folder
    int dossier_ = -1; // the output's folder: names are taken relative to it
    std::optional<TNomTemporaire> temporaire_; // none while the temporary file has no name
    int fd_ = -1;
    std::int64_t ecrits_ = 0;   // bytes written to the file so far, or kept for others
    std::int64_t demandes_ = 0; // those the disk has been asked to take already
};
