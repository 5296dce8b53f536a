#include "parallele/lots.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Whose turn it is at each step taken in order, and whether the work has ended, for every
// thread that makes lots.
class TTours {
public:
    explicit TTours(std::size_t etapes) : suivants_(etapes, 0) {}

    // Waits for lot `lot`'s turn at step `etape`: every lot before it has taken that step.
    // False when the work ends first.
    [[nodiscard]] bool attends(std::size_t etape, std::size_t lot) {
        std::unique_lock verrou(verrou_);
        change_.wait(verrou, [&] { return arrete_ || suivants_[etape] == lot; });
        return !arrete_;
    }

    // The lot whose turn it was has taken step `etape`: the next lot's turn.
    void passe(std::size_t etape) {
        {
            const std::lock_guard verrou(verrou_);
            ++suivants_[etape];
        }
        change_.notify_all();
    }

    // Ends the work, and every wait for a turn with it; `echec`, when there is one, is what
    // ended it (the first one kept).
    void arrete(std::exception_ptr echec = nullptr) {
        {
            const std::lock_guard verrou(verrou_);
            if (!echec_) {
                echec_ = std::move(echec);
            }
            arrete_ = true;
        }
        change_.notify_all();
    }

    [[nodiscard]] bool arretes() const { return arrete_; }
    // Once every thread is done.
    [[nodiscard]] const std::exception_ptr& echec() const { return echec_; }

private:
    std::mutex verrou_;
    std::condition_variable change_;
    std::vector<std::size_t> suivants_; // at each step taken in order, the lot whose turn it is
    std::atomic<bool> arrete_ = false;
    std::exception_ptr echec_;
};

} // namespace

TSuite faisLots(std::size_t lots, std::size_t fils, std::span<const TEtapeLot> etapes) {
    TTours tours(etapes.size());
    std::atomic<std::size_t> prochain = 0;
    const auto travaille = [&](std::size_t fil) {
        try {
            for (std::size_t lot = prochain++; lot < lots; lot = prochain++) {
                for (std::size_t e = 0; e < etapes.size(); ++e) {
                    const TEtapeLot& etape = etapes[e];
                    if (etape.tour == TTour::aSonTour ? !tours.attends(e, lot) : tours.arretes()) {
                        return;
                    }
                    const TSuite suite = etape.fais(lot, fil);
                    if (suite == TSuite::arreter) {
                        tours.arrete();
                        return;
                    }
                    if (etape.tour == TTour::aSonTour) {
                        tours.passe(e);
                    }
                }
            }
        } catch (...) {
            tours.arrete(std::current_exception());
        }
    };
    {
        // No more threads than lots: one lot is made by this thread alone.
        std::vector<std::jthread> autres;
        for (std::size_t fil = 1; fil < std::min(fils, lots); ++fil) {
            autres.emplace_back(travaille, fil);
        }
        travaille(0);
    }
    if (tours.echec()) {
        std::rethrow_exception(tours.echec());
    }
    return tours.arretes() ? TSuite::arreter : TSuite::poursuivre;
}
