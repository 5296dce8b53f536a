#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

// The steps that lots take one after the other, in their order, whichever thread makes each lot:
// at each step, every lot waits for its turn.
class TTours {
public:
    explicit TTours(std::size_t etapes) : suivants_(etapes, 0) {}

    // Waits for lot `n`'s turn at step `etape`: every lot before it has taken that step. Throws
    // once the work is stopped.
    void attends(std::size_t etape, std::size_t n);
    // The lot whose turn it was has taken step `etape`: the next one's turn.
    void passe(std::size_t etape);
    // Ends every wait, now and to come, by a throw: the work failed.
    void arrete();

private:
    std::mutex verrou_;
    std::condition_variable change_;
    std::vector<std::size_t> suivants_; // at each step, the lot whose turn it is
    bool arrete_ = false;
};

// Makes the lots 0 to `lots` - 1 with this thread and another one, each taking the next lot that
// neither has taken once it is done with one: `fais(n, fil)`, `fil` 0 on this thread and 1 on
// the other. When one throws, `tours` stops and neither takes another lot; what was thrown is
// thrown here once both are done.
void faisADeux(std::size_t lots, TTours& tours,
               const std::function<void(std::size_t, std::size_t)>& fais);
