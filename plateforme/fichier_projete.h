#pragma once

#include <cstddef>
#include <optional>

// A regular file's bytes mapped read-only, as the page cache already holds them: no copy of
// them in the program's own memory. Should another program shrink the file while it is mapped,
// reading past its new end would end the program (SIGBUS); a guard maps zeros there instead,
// from the first page read past the end on, and touchee() tells that it happened.
class TFichierProjete {
public:
    // The first `taille` bytes (at least one) of the file open on `fd`; none where the file
    // system cannot map it, or where too many files are mapped at once to guard one more, and
    // never on Windows (see its implementation).
    [[nodiscard]] static std::optional<TFichierProjete> projette(int fd, std::size_t taille);

    TFichierProjete(TFichierProjete&& autre) noexcept;
    TFichierProjete& operator=(TFichierProjete&&) = delete;
    TFichierProjete(const TFichierProjete&) = delete;
    TFichierProjete& operator=(const TFichierProjete&) = delete;
    ~TFichierProjete();

    [[nodiscard]] const char* donnees() const { return static_cast<const char*>(adresse_); }
    [[nodiscard]] std::size_t taille() const { return taille_; }
    // Whether a page past the file's end was read: the bytes read there were zeros, not the
    // file's.
    [[nodiscard]] bool touchee() const;

private:
    TFichierProjete(void* adresse, std::size_t taille, std::size_t zone)
        : adresse_(adresse), taille_(taille), zone_(zone) {}

    void* adresse_; // mapped read-only
    std::size_t taille_;
    std::size_t zone_; // its entry among the guarded zones
};
