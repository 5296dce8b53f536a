#pragma once

#include "geometrie/profil.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

// Changes of elevation smaller than this are the noise of a GPS or a barometer, not climbing.
inline constexpr double bandeMorte = 5; // metres

// The climbing and descending of a track, in metres.
struct TDenivele {
    double montee = 0;
    double descente = 0;
};

// Follows the elevations one at a time with a dead band: the reference starts at the first
// elevation; one more than bandeMorte above it adds the difference to the climbing and becomes
// the reference, one more than bandeMorte below it adds it to the descending and becomes the
// reference; the others are left out, and so are the NaNs.
class TSuiviDenivele {
public:
    void ajoute(float altitude);
    // Across a gap the elevation is not followed: the next one starts a reference again.
    void coupe() { reference_ = std::numeric_limits<double>::quiet_NaN(); }
    [[nodiscard]] const TDenivele& denivele() const { return denivele_; }

private:
    double reference_ = std::numeric_limits<double>::quiet_NaN(); // NaN: none yet
    TDenivele denivele_;
};

// What the view and the command line say of a ride.
struct TChiffres {
    double distance = 0; // metres along what is ridden
    struct TAltitudes {
        TDenivele denivele;
        double min = 0;
        double max = 0;
        // The same ride the other way, from its last point to its first.
        TDenivele autreSens;
    };
    std::optional<TAltitudes> altitudes; // none when no point has an elevation
};
// Of the ride that `serie` follows, each run between two gaps followed on its own.
[[nodiscard]] TChiffres chiffres(const TSerieProfil& serie);

// The figures one to a line, in French form: "Distance : 86,1 km", "D+ : 1 240 m",
// "D− : 1 235 m", "Altitude : 212 à 1 457 m" (a no-break space before each colon); the
// distance alone when no point has an elevation.
[[nodiscard]] std::vector<std::string> lignesChiffres(const TChiffres& chiffres);

// "Dans l'autre sens : D+ 291 m — D− 287 m" when the ride the other way climbs or descends
// bandeMorte or more than the ride does: which way is easier. None otherwise.
[[nodiscard]] std::optional<std::string> ligneAutreSens(const TChiffres& chiffres);
