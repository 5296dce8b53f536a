#pragma once

#include "rewrite/lignes.h"

#include <array>
#include <cstddef>
#include <exception>
#include <functional>
#include <semaphore>
#include <string_view>
#include <thread>

// A thread that writes lots of lines in memory on request while its caller writes others to
// the file: the caller takes each lot when it is whole and puts it in its place.
class TEcrivainLots {
public:
    // `ecritLot(lignes, n)` writes the n-th lot.
    explicit TEcrivainLots(std::function<void(TLignes&, std::size_t)> ecritLot);
    TEcrivainLots(const TEcrivainLots&) = delete;
    TEcrivainLots& operator=(const TEcrivainLots&) = delete;
    // Waits for the lot under way, if any.
    ~TEcrivainLots();

    // Starts writing lot `n`: the lot started before must have been taken.
    void commence(std::size_t n);
    // The lines of the lot started last, once whole; what writing them threw is thrown here.
    // They stay as they are until the second call to commence() after this one.
    [[nodiscard]] std::string_view prends();

private:
    void boucle(const std::stop_token& arret);

    std::function<void(TLignes&, std::size_t)> ecritLot_;
    std::array<TBlocLignes, 2> blocs_; // the lot under way goes to one, the last taken stays in
                                       // the other
    std::size_t bloc_ = 0;             // the one the lot under way goes to
    std::size_t lot_ = 0;
    std::exception_ptr echec_;
    std::counting_semaphore<> demande_{0};
    std::binary_semaphore fait_{0};
    std::jthread fil_; // last: it stops before the rest goes
};
