#pragma once

#include <cstddef>
#include <new>

// Big blocks of memory filled right after they are taken (a file's bytes, the points of a
// track) are mapped in huge pages where the system offers them: on a file of hundreds of
// megabytes, faulting in fresh memory 4 KiB at a time costs more than reading the file.
[[nodiscard]] void* prendsMemoire(std::size_t taille);
void rendsMemoire(void* bloc, std::size_t taille) noexcept;

// Allocator for the containers that hold such blocks.
template <class T> struct TAllocateurGrandsBlocs {
    using value_type = T;

    TAllocateurGrandsBlocs() = default;
    template <class U> explicit TAllocateurGrandsBlocs(const TAllocateurGrandsBlocs<U>&) {}

    [[nodiscard]] T* allocate(std::size_t n) {
        return static_cast<T*>(prendsMemoire(n * sizeof(T)));
    }
    void deallocate(T* bloc, std::size_t n) noexcept { rendsMemoire(bloc, n * sizeof(T)); }

    friend bool operator==(TAllocateurGrandsBlocs, TAllocateurGrandsBlocs) { return true; }
};

// A block of bytes of fixed capacity whose content is not cleared beforehand.
class TBlocOctets {
public:
    explicit TBlocOctets(std::size_t capacite)
        : donnees_(static_cast<char*>(prendsMemoire(capacite))), capacite_(capacite) {}
    TBlocOctets(TBlocOctets&& autre) noexcept
        : donnees_(autre.donnees_), capacite_(autre.capacite_) {
        autre.donnees_ = nullptr;
    }
    TBlocOctets& operator=(TBlocOctets&& autre) noexcept {
        if (this != &autre) {
            rendsMemoire(donnees_, capacite_);
            donnees_ = autre.donnees_;
            capacite_ = autre.capacite_;
            autre.donnees_ = nullptr;
        }
        return *this;
    }
    ~TBlocOctets() { rendsMemoire(donnees_, capacite_); }

    [[nodiscard]] char* donnees() const { return donnees_; }
    [[nodiscard]] std::size_t capacite() const { return capacite_; }

private:
    char* donnees_;
    std::size_t capacite_;
};
