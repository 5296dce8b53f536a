#include "plateforme/retraits.h"
#include "plateforme/processus.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace {

// The files that a stop removes. A stop handler may only touch what was set up before it runs,
// through operations that take no lock (a signal interrupts a thread; Windows runs its handler
// on a thread of its own while the others go on): a few places, each changing hands through
// one atomic state. A writer takes a free place, writes the folder and the name into it, then
// makes it `inscrite`; the handler takes an `inscrite` place for itself (`retiree`) before it
// reads it, and a place so taken is never given back, as the program is ending: the name the
// handler reads is never being written.
enum TEtatPlace : int { libre, prise, inscrite, retiree };

constexpr std::size_t tailleNom = 256; // NAME_MAX bytes and the NUL

struct TPlace {
    std::atomic<int> etat{libre};
    int dossier = -1;
    std::array<char, tailleNom> nom{};
};

static_assert(std::atomic<int>::is_always_lock_free);

// The handler's table, global as a handler can reach nothing else. Outputs are written one
// after another; a few places leave room for the tests that write several at once.
constexpr std::size_t nombrePlaces = 8;
std::array<TPlace, nombrePlaces> places;

} // namespace

void retireInscrits(void (*retire)(int dossier, const char* nom)) {
    for (TPlace& place : places) {
        int attendu = inscrite;
        if (place.etat.compare_exchange_strong(attendu, retiree)) {
            retire(place.dossier, place.nom.data());
        }
    }
}

TRetraitSurArret::TRetraitSurArret(int dossier, const std::string& nom) {
    if (nom.size() >= tailleNom) {
        return;
    }
    for (std::size_t i = 0; i < places.size() && !place_; ++i) {
        int attendu = libre;
        if (places[i].etat.compare_exchange_strong(attendu, prise)) {
            places[i].dossier = dossier;
            std::copy(nom.begin(), nom.end(), places[i].nom.begin());
            places[i].nom[nom.size()] = '\0';
            places[i].etat.store(inscrite, std::memory_order_release);
            place_ = i;
        }
    }
}

TRetraitSurArret::~TRetraitSurArret() {
    if (place_) {
        // Fails only when a stop has taken the place: it stays taken.
        int attendu = inscrite;
        (void)places[*place_].etat.compare_exchange_strong(attendu, libre);
    }
}
