#pragma once

#include <cstddef>
#include <functional>
#include <span>

// What a step tells of the work it belongs to: go on, or stop there. Stopping is an outcome,
// not a failure: the work turned out to have nothing more to do, and whoever started it decides
// what comes next.
enum class TSuite : bool { poursuivre, arreter };

// When a lot takes a step.
enum class TTour : bool {
    // As soon as its thread comes to it, beside the other threads' steps.
    libre,
    // Once the lot before has taken it: the lots take it one after the other in their order,
    // where a lot's step follows from the one before, or takes the next place in a common
    // output.
    aSonTour,
};

// One step that every lot takes: `fais(lot, fil)`, where `fil` is the rank of the thread that
// makes the lot, 0 for the caller's, so that each thread keeps what it makes its lots with
// apart from the others'.
struct TEtapeLot {
    TTour tour;
    std::function<TSuite(std::size_t lot, std::size_t fil)> fais;
};

// Makes the lots 0 to `lots` - 1, each through the steps in their order, with `fils` threads:
// this one and `fils` - 1 others, each taking the next lot that none has taken once it is done
// with one. A step that stops the work or throws ends it on every thread: the others begin no
// step after the one they are at, and none goes on waiting for a turn that will never come.
// TSuite::arreter when a step stopped the work; what a step threw is thrown here once every
// thread is done.
[[nodiscard]] TSuite faisLots(std::size_t lots, std::size_t fils,
                              std::span<const TEtapeLot> etapes);
