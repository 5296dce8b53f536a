#pragma once

#include "carte/tuile.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <map>
#include <span>

// The tiles that failed, and when each may be asked for again: `premiereAttente` after its
// first failure, twice as long after each next one, at most a day; a server that refuses a tile
// is not asked for it again at every move of the view.
class TEchecsTuiles {
public:
    using THorloge = std::chrono::steady_clock;

    explicit TEchecsTuiles(std::chrono::milliseconds premiereAttente)
        : premiereAttente_(premiereAttente) {}

    void note(TTuile tuile, const QString& raison, THorloge::time_point maintenant);
    // The tile came: its failures are forgotten.
    void oublie(TTuile tuile) { echecs_.erase(tuile); }
    void efface() { echecs_.clear(); }

    // Whether the tile failed too recently to be asked for.
    [[nodiscard]] bool enAttente(TTuile tuile, THorloge::time_point maintenant) const;
    // Why the last of `tuiles` to fail is missing; empty when none of them failed.
    [[nodiscard]] QString raison(std::span<const TTuile> tuiles) const;

    static constexpr std::chrono::hours attenteMax{24};

private:
    struct TEchec {
        int fois = 0;
        THorloge::time_point reprise;
        QString raison;
        std::uint64_t ordre = 0; // of the failure among all, the latest highest
    };

    std::chrono::milliseconds premiereAttente_;
    std::map<TTuile, TEchec> echecs_;
    std::uint64_t compte_ = 0;
};
