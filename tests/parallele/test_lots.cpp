// The lots that one or more threads make, each taken by whichever thread is free, some of their
// steps in the lots' order: what they make, and how a failure on any thread ends them all.
#include "parallele/lots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Runs `travail` and ends the test program when it has not returned within a minute: threads
// that wait for each other forever would otherwise hang the whole test run without a word.
template <class F> auto sansBlocage(F travail) {
    std::packaged_task<decltype(travail())()> tache(std::move(travail));
    auto resultat = tache.get_future();
    const std::jthread fil(std::move(tache));
    if (resultat.wait_for(std::chrono::minutes(1)) == std::future_status::timeout) {
        std::fputs("the lots' threads still wait for each other after a minute\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    return resultat.get();
}

// Holds each thread's first lot at its first step until every thread has one: the threads then
// share the lots, however fast one of them starts. (Not std::latch: MinGW-w64's libstdc++ 12
// waits on it without the futex that Linux has, and there a thread may miss the last arrival
// and wait for ever.)
class TDepart {
public:
    TDepart(std::size_t lots, std::size_t fils) : attendus_(std::min(lots, fils)), vus_(fils) {}

    void attends(std::size_t fil) {
        if (vus_[fil]) {
            return;
        }
        vus_[fil] = 1;
        std::unique_lock verrou(verrou_);
        if (--attendus_ == 0) {
            tous_.notify_all();
        }
        tous_.wait(verrou, [&] { return attendus_ == 0; });
    }

private:
    std::mutex verrou_;
    std::condition_variable tous_;
    std::size_t attendus_;  // the threads yet to come
    std::vector<char> vus_; // each thread's own
};

// The text of lot `n`: of a length that differs from one lot to the next.
std::string texteDuLot(std::size_t n) {
    return std::string(1 + (n * 7) % 13, static_cast<char>('a' + n % 26)) + std::to_string(n);
}

// The texts of the lots, one after the other, each behind the length of those before it: what
// follows from the lots before must be taken in their order, as a common output's places.
struct TAssemblage {
    explicit TAssemblage(std::size_t lots, std::size_t fils) : depart(lots, fils), postes(fils) {
        for (std::size_t n = 0; n < lots; ++n) {
            attendu += std::to_string(attendu.size()) + ":" + texteDuLot(n);
        }
        sortie.assign(attendu.size(), '?');
    }

    struct TPoste {
        std::string texte;
        std::size_t place = 0;
    };

    TSuite ecrit(std::size_t n, std::size_t fil) {
        depart.attends(fil);
        postes[fil].texte = texteDuLot(n);
        return TSuite::poursuivre;
    }
    TSuite place(std::size_t n, std::size_t fil) {
        ordre.push_back(n);
        TPoste& poste = postes[fil];
        poste.texte = std::to_string(longueur) + ":" + poste.texte;
        poste.place = longueur;
        longueur += poste.texte.size();
        return TSuite::poursuivre;
    }
    TSuite pose(std::size_t /*n*/, std::size_t fil) {
        const TPoste& poste = postes[fil];
        std::copy(poste.texte.begin(), poste.texte.end(), sortie.data() + poste.place);
        return TSuite::poursuivre;
    }

    TDepart depart;
    std::vector<TPoste> postes;
    std::string attendu;
    std::string sortie;
    std::vector<std::size_t> ordre; // of the lots at the step taken in turn
    std::size_t longueur = 0;
};

TEST(Lots, TakeTheirTurnsInOrderAndMakeWhatOneThreadMakes) {
    for (const std::size_t lots : {0, 1, 2, 5, 64}) {
        for (const std::size_t fils : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(lots) + " lots, " + std::to_string(fils) + " threads");
            TAssemblage assemblage(lots, fils);
            const std::array<TEtapeLot, 3> etapes = {{
                {TTour::libre, [&](auto n, auto fil) { return assemblage.ecrit(n, fil); }},
                {TTour::aSonTour, [&](auto n, auto fil) { return assemblage.place(n, fil); }},
                {TTour::libre, [&](auto n, auto fil) { return assemblage.pose(n, fil); }},
            }};
            EXPECT_EQ(sansBlocage([&] { return faisLots(lots, fils, etapes); }),
                      TSuite::poursuivre);
            std::vector<std::size_t> enOrdre(lots);
            for (std::size_t n = 0; n < lots; ++n) {
                enOrdre[n] = n;
            }
            EXPECT_EQ(assemblage.ordre, enOrdre);
            EXPECT_EQ(assemblage.sortie, assemblage.attendu);
        }
    }
}

// Where a work fails: at step `etape` of the first lot of thread `fil`, by a throw or by stopping.
struct TEchec {
    std::vector<TTour> etapes;
    std::size_t etape;
    std::size_t fil;
    bool jette;
};

// What the steps of a failing work saw.
struct TSuiviEchec {
    TSuiviEchec(std::size_t lots, std::size_t fils) : depart(lots, fils) {}

    TDepart depart;
    std::atomic<bool> echoue = false;
    std::atomic<std::size_t> apres = 0; // steps begun once the failure had come
};

// Steps of the kinds that `echec` gives, which fail as it says. Each thread's first lot waits at
// the first step until every thread has one. A step begun once the failure has come gives it
// time to reach every thread: none may begin a step after it.
std::vector<TEtapeLot> etapesEnEchec(const TEchec& echec, TSuiviEchec& suivi) {
    std::vector<TEtapeLot> etapes;
    for (std::size_t e = 0; e < echec.etapes.size(); ++e) {
        etapes.push_back({echec.etapes[e], [&, e](std::size_t n, std::size_t fil) {
                              if (e == 0) {
                                  suivi.depart.attends(fil);
                              }
                              if (suivi.echoue) {
                                  ++suivi.apres;
                                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
                              }
                              if (e == echec.etape && fil == echec.fil) {
                                  suivi.echoue = true;
                                  if (echec.jette) {
                                      throw std::runtime_error("lot " + std::to_string(n));
                                  }
                                  return TSuite::arreter;
                              }
                              return TSuite::poursuivre;
                          }});
    }
    return etapes;
}

// A step that throws, or stops the work, on either thread, whether the lots take it freely or in
// turn: every thread ends, the other one's waits for a turn included, and no other step begins.
TEST(Lots, AStepThatThrowsOrStopsOnEitherThreadEndsBoth) {
    constexpr std::size_t lots = 64;
    constexpr std::size_t fils = 2;
    std::vector<TEchec> echecs;
    for (const std::vector<TTour>& etapes : std::vector<std::vector<TTour>>{
             {TTour::libre, TTour::aSonTour, TTour::libre, TTour::aSonTour, TTour::libre},
             {TTour::libre, TTour::libre}}) {
        for (std::size_t etape = 0; etape < etapes.size(); ++etape) {
            for (std::size_t fil = 0; fil < fils; ++fil) {
                echecs.push_back({etapes, etape, fil, true});
                echecs.push_back({etapes, etape, fil, false});
            }
        }
    }
    for (const TEchec& echec : echecs) {
        SCOPED_TRACE(std::to_string(echec.etapes.size()) + " steps, " +
                     (echec.jette ? "throws at step " : "stops at step ") +
                     std::to_string(echec.etape) + " of thread " + std::to_string(echec.fil));
        TSuiviEchec suivi(lots, fils);
        const std::vector<TEtapeLot> etapes = etapesEnEchec(echec, suivi);
        const auto travail = [&] { return faisLots(lots, fils, etapes); };
        if (echec.jette) {
            EXPECT_THROW((void)sansBlocage(travail), std::runtime_error);
        } else {
            EXPECT_EQ(sansBlocage(travail), TSuite::arreter);
        }
        // The step that the other thread had begun, or was beginning, when the failure came.
        EXPECT_LE(suivi.apres, fils - 1);
    }
}

} // namespace
