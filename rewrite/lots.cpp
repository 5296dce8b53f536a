/*
 * Two threads draw lot numbers from one shared counter, so no lot is made twice; TTours keeps a
 * counter for each step and puts those steps back in lot order. A lot that waits for a step must
 * pass it once, or the lots after it wait on. A failure stops the turns, which frees a thread
 * waiting for one that would not come.
 */
#include "rewrite/lots.h"

#include <array>
#include <atomic>
#include <exception>
#include <thread>

namespace {

// Thrown by a wait that the work's failure ended: a consequence, not a cause.
struct TToursArretes {};

} // namespace

void TTours::attends(std::size_t etape, std::size_t n) {
    std::unique_lock verrou(verrou_);
    change_.wait(verrou, [&] { return arrete_ || suivants_[etape] == n; });
    if (arrete_) {
        throw TToursArretes{};
    }
}

void TTours::passe(std::size_t etape) {
    {
        const std::lock_guard verrou(verrou_);
        ++suivants_[etape];
    }
    change_.notify_all();
}

void TTours::arrete() {
    {
        const std::lock_guard verrou(verrou_);
        arrete_ = true;
    }
    change_.notify_all();
}

void faisADeux(std::size_t lots, TTours& tours,
               const std::function<void(std::size_t, std::size_t)>& fais) {
    std::atomic<std::size_t> prochain = 0;
    std::atomic<bool> echoue = false;
    std::array<std::exception_ptr, 2> echecs;
    const auto travaille = [&](std::size_t fil) {
        try {
            // With 3 lots, the threads draw 0, 1 and 2, then 3 and 4, which end them.
            for (std::size_t n = prochain++; n < lots && !echoue; n = prochain++) {
                fais(n, fil);
            }
        } catch (const TToursArretes&) {
        } catch (...) {
            echecs[fil] = std::current_exception();
            echoue = true;
            tours.arrete();
        }
    };
    {
        // Joined at the end of this block, so `echecs` is complete when read below.
        const std::jthread autre(travaille, 1);
        travaille(0);
    }
    for (const std::exception_ptr& echec : echecs) {
        if (echec) {
            std::rethrow_exception(echec);
        }
    }
}
