#include "rewrite/lots.h"

#include <utility>

TEcrivainLots::TEcrivainLots(std::function<void(TLignes&, std::size_t)> ecritLot)
    : ecritLot_(std::move(ecritLot)),
      fil_([this](const std::stop_token& arret) { boucle(arret); }) {}

TEcrivainLots::~TEcrivainLots() {
    fil_.request_stop();
    demande_.release();
}

void TEcrivainLots::boucle(const std::stop_token& arret) {
    for (;;) {
        demande_.acquire();
        if (arret.stop_requested()) {
            return;
        }
        blocs_[bloc_].vide();
        try {
            ecritLot_(blocs_[bloc_], lot_);
        } catch (...) {
            echec_ = std::current_exception();
        }
        fait_.release();
    }
}

void TEcrivainLots::commence(std::size_t n) {
    bloc_ = 1 - bloc_;
    lot_ = n;
    demande_.release();
}

std::string_view TEcrivainLots::prends() {
    fait_.acquire();
    if (echec_) {
        std::rethrow_exception(std::exchange(echec_, nullptr));
    }
    return blocs_[bloc_].octets();
}
