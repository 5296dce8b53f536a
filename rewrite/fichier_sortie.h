#pragma once

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include <sys/types.h>

// An output file that appears under its name only once it is whole. The lines go to an unnamed
// temporary file in the same folder (a named one, removed on failure, where the file system has
// no unnamed files); valide() puts it in place of the name. Until then a file already bearing
// the name stays as it was, and a crash leaves nothing behind. Every failure throws
// EInOutError.
class TFichierSortie {
public:
    // `droits`: the permission bits to create the file with, limited by the umask.
    TFichierSortie(std::string nom, mode_t droits);
    TFichierSortie(const TFichierSortie&) = delete;
    TFichierSortie& operator=(const TFichierSortie&) = delete;
    ~TFichierSortie();

    // Writes the bytes as they are, then CR LF, whatever the input's line ends were.
    void ecritLigne(std::string_view ligne) { ecritLigne({ligne}); }
    // The same for a line given in pieces.
    void ecritLigne(std::initializer_list<std::string_view> morceaux) {
        for (const std::string_view morceau : morceaux) {
            ajoute(morceau);
        }
        ajoute("\r\n");
    }
    void valide();

private:
    static constexpr std::size_t tailleTampon = std::size_t{1} << 20;

    void creeNomme(mode_t droits);
    void ajoute(std::string_view octets) {
        if (octets.empty()) { // a view of nothing may point nowhere, which memcpy may not take
            return;
        }
        if (octets.size() > tailleTampon - remplis_) {
            ajouteApresVidage(octets);
            return;
        }
        std::memcpy(tampon_.get() + remplis_, octets.data(), octets.size());
        remplis_ += octets.size();
    }
    // Writes out the buffer first.
    void ajouteApresVidage(std::string_view octets);
    void vide();
    void ecrit(std::string_view octets);
    [[noreturn]] void echoue(const char* operation) const;

    std::string nom_;
    std::string base_;          // the name within its folder
    int dossier_ = -1;          // the output's folder: names are taken relative to it
    std::string nomTemporaire_; // empty while the temporary file has no name
    int fd_ = -1;
    std::unique_ptr<char[]> tampon_; // the lines not yet written
    std::size_t remplis_ = 0;        // its bytes that hold them
    off_t ecrits_ = 0;               // bytes written to the file so far
    off_t enEcriture_ = 0;           // those the disk has been asked to take already
};
