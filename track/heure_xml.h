#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A time in whole seconds and nanoseconds: an instant counted from 1970-01-01T00:00:00 UTC, or a
// duration. The nanoseconds stay below a second, so that the members compare as the times do.
struct TTemps {
    std::int64_t secondes = 0;
    std::uint32_t nanos = 0;

    friend bool operator==(const TTemps&, const TTemps&) = default;
    friend std::strong_ordering operator<=>(const TTemps& a, const TTemps& b) {
        return a.secondes != b.secondes ? a.secondes <=> b.secondes : a.nanos <=> b.nanos;
    }
};

[[nodiscard]] TTemps operator+(TTemps a, TTemps b);
// The duration between two instants, whichever comes first.
[[nodiscard]] TTemps ecart(TTemps a, TTemps b);

// How a time value is written: how many digits its fraction of a second has (none, "5",
// "000"...), and its zone designator: none, "Z", or an offset such as "+02:00" ("-00:00" kept
// apart from "+00:00", as it was written).
struct TFormeHeure {
    enum class TZone : std::uint8_t { aucune, utc, plus, moins };
    std::uint16_t chiffres = 0;
    TZone zone = TZone::aucune;
    std::uint16_t minutesDecalage = 0; // the offset's hours and minutes, in minutes

    // The offset in minutes, east of UTC positive; a value without zone counts as UTC.
    [[nodiscard]] std::int32_t decalage() const;
};

// A value of an XML dateTime, YYYY-MM-DDThh:mm:ss with an optional fraction and zone.
struct THeureXml {
    TTemps instant; // in UTC
    TFormeHeure forme;
};

// The value of `texte`, exactly an XML dateTime (no blanks around it); none when it is not one
// or names no real date. Years run from 0001 to 9999; "24:00:00" is midnight at the end of its
// day; fraction digits past the ninth are read as zeros (a GPS counts no finer), and a fraction
// of more than 65,535 digits is not read.
[[nodiscard]] std::optional<THeureXml> litHeureXml(std::string_view texte);

// `forme` with as many fraction digits as it takes to write `instant` exactly: its own where
// they do (".000" stays so for a whole second), else the fewest that do (".2" becomes ".524").
[[nodiscard]] TFormeHeure formeExacte(TFormeHeure forme, TTemps instant);

// Replaces `sortie` by the instant written in the form, in the form's zone, its fraction cut to
// the form's digits. False, `sortie` left unspecified, when the local date falls outside the
// years 0001 to 9999.
[[nodiscard]] bool ecritHeureXml(std::string& sortie, TTemps instant, TFormeHeure forme);

// 0001-01-01T00:00:00 and 9999-12-31T23:59:59 in seconds from 1970: the years a value writes.
inline constexpr std::int64_t premiereSecondeXml = -62'135'596'800;
inline constexpr std::int64_t derniereSecondeXml = 253'402'300'799;
// The first and last instants that every form can write, whatever its offset (14 hours at most),
// the last with a second to spare.
inline constexpr std::int64_t decalageMaximal = std::int64_t{14} * 3600;
inline constexpr TTemps premierInstantEcrivable{premiereSecondeXml + decalageMaximal, 0};
inline constexpr TTemps dernierInstantEcrivable{derniereSecondeXml - decalageMaximal - 1, 0};
