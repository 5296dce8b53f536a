#include "plateforme/noms_windows.h"

#include <algorithm>
#include <array>

namespace {

bool memeLettres(std::string_view a, std::string_view b) {
    const auto minuscule = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, minuscule, minuscule);
}

// COM and LPT take a digit from 1 to 9, or the superscripts that Latin-1 has.
bool chiffreDePort(std::string_view chiffre) {
    constexpr std::array<std::string_view, 3> exposants = {"\u00B9", "\u00B2", "\u00B3"};
    return (chiffre.size() == 1 && chiffre[0] >= '1' && chiffre[0] <= '9') ||
           std::ranges::find(exposants, chiffre) != exposants.end();
}

bool nomDePeripherique(std::string_view base) {
    constexpr std::array<std::string_view, 4> simples = {"con", "prn", "aux", "nul"};
    if (std::ranges::any_of(simples,
                            [&](std::string_view nom) { return memeLettres(base, nom); })) {
        return true;
    }
    return base.size() > 3 &&
           (memeLettres(base.substr(0, 3), "com") || memeLettres(base.substr(0, 3), "lpt")) &&
           chiffreDePort(base.substr(3));
}

} // namespace

bool nomTenuParWindows(std::string_view nom) {
    if (!nom.empty() && (nom.back() == '.' || nom.back() == ' ')) {
        return false;
    }
    // What comes before the first dot names the device, whatever blanks end it.
    std::string_view base = nom.substr(0, nom.find('.'));
    base = base.substr(0, base.find_last_not_of(' ') + 1);
    return !nomDePeripherique(base);
}
