#pragma once

#include <cstddef>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

// Big blocks of memory filled right after they are taken (a file's bytes, the points of a
// track) are mapped in huge pages where the system offers them: on a file of hundreds of
// megabytes, faulting in fresh memory 4 KiB at a time costs more than reading the file.
[[nodiscard]] void* prendsMemoire(std::size_t taille);
void rendsMemoire(void* bloc, std::size_t taille) noexcept;

// From this size on, blocks are mapped from the system (and given back with rendsMemoire).
inline constexpr std::size_t tailleBlocMin = std::size_t{2} << 20;
// A mapped block grown from `ancienne` to `nouvelle` bytes (both at least tailleBlocMin) by
// remapping it, or taken anew when `bloc` is null; throws std::bad_alloc.
[[nodiscard]] void* agranditBloc(void* bloc, std::size_t ancienne, std::size_t nouvelle);

// A growing array of plain values in such memory. It grows by asking the system to remap its
// block: the values are never copied, and the old and the new block are never held at once,
// so that a track of fifty million points costs its points and nothing more, without
// counting them first.
template <class T> class TTableauGrand {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    TTableauGrand() = default;
    TTableauGrand(TTableauGrand&& autre) noexcept
        : donnees_(std::exchange(autre.donnees_, nullptr)),
          taille_(std::exchange(autre.taille_, 0)), capacite_(std::exchange(autre.capacite_, 0)) {}
    TTableauGrand& operator=(TTableauGrand&& autre) noexcept {
        if (this != &autre) {
            rendsMemoire(donnees_, octets());
            donnees_ = std::exchange(autre.donnees_, nullptr);
            taille_ = std::exchange(autre.taille_, 0);
            capacite_ = std::exchange(autre.capacite_, 0);
        }
        return *this;
    }
    TTableauGrand(const TTableauGrand&) = delete;
    TTableauGrand& operator=(const TTableauGrand&) = delete;
    ~TTableauGrand() { rendsMemoire(donnees_, octets()); }

    T& emplace_back() {
        if (taille_ == capacite_) {
            const std::size_t ancienne = octets();
            capacite_ = capacite_ == 0 ? tailleBlocMin / sizeof(T) + 1 : capacite_ * 2;
            donnees_ = static_cast<T*>(agranditBloc(donnees_, ancienne, octets()));
        }
        return *new (donnees_ + taille_++) T();
    }

    [[nodiscard]] std::size_t size() const { return taille_; }
    [[nodiscard]] bool empty() const { return taille_ == 0; }
    [[nodiscard]] T& operator[](std::size_t i) { return donnees_[i]; }
    [[nodiscard]] const T& operator[](std::size_t i) const { return donnees_[i]; }
    [[nodiscard]] T& back() { return donnees_[taille_ - 1]; }
    [[nodiscard]] const T* begin() const { return donnees_; }
    [[nodiscard]] const T* end() const { return donnees_ + taille_; }
    [[nodiscard]] std::reverse_iterator<const T*> rbegin() const {
        return std::reverse_iterator(end());
    }
    [[nodiscard]] std::reverse_iterator<const T*> rend() const {
        return std::reverse_iterator(begin());
    }

private:
    // Never below tailleBlocMin once there is a block: it is always a mapped one.
    [[nodiscard]] std::size_t octets() const { return capacite_ * sizeof(T); }

    T* donnees_ = nullptr;
    std::size_t taille_ = 0;
    std::size_t capacite_ = 0;
};

// For the vectors that a build fills at once (a million points' geometry): big blocks in huge
// pages, and elements left uninitialised when made, since the build writes each one once.
template <class T> struct TAllocateurBrut {
    using value_type = T;

    TAllocateurBrut() = default;
    template <class U> explicit TAllocateurBrut(const TAllocateurBrut<U>& /*autre*/) {}

    [[nodiscard]] T* allocate(std::size_t n) {
        return static_cast<T*>(prendsMemoire(n * sizeof(T)));
    }
    void deallocate(T* bloc, std::size_t n) noexcept { rendsMemoire(bloc, n * sizeof(T)); }
    template <class U> void construct(U* place) { ::new (static_cast<void*>(place)) U; }

    friend bool operator==(TAllocateurBrut, TAllocateurBrut) { return true; }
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
