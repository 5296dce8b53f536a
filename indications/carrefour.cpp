#include "indications/carrefour.h"

#include <charconv>
#include <vector>

namespace {

// Reads a whole number at `p`, and moves past it.
std::optional<int> litEntier(std::string_view texte, std::size_t& p) {
    int valeur = 0;
    const auto [fin, erreur] =
        std::from_chars(texte.data() + p, texte.data() + texte.size(), valeur);
    if (erreur != std::errc()) {
        return std::nullopt;
    }
    p = static_cast<std::size_t>(fin - texte.data());
    return valeur;
}

bool litOctet(std::string_view texte, std::size_t& p, char octet) {
    if (p < texte.size() && texte[p] == octet) {
        ++p;
        return true;
    }
    return false;
}

// The angle within (-180, 180].
int angleNormal(int angle) {
    const int tour = ((angle % 360) + 360) % 360;
    return tour > 180 ? tour - 360 : tour;
}

struct TVoie {
    int angle;
    int priorite;
};

std::string voie(int angle, int priorite) {
    return "(" + std::to_string(angleNormal(angle)) + ")" + std::to_string(priorite);
}

} // namespace

std::optional<std::string> carrefourInverse(std::string_view description) {
    std::size_t p = description.find_first_not_of(' ');
    if (p == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view avant = description.substr(0, p);
    const std::optional<int> arrivee = litEntier(description, p);
    std::vector<TVoie> voies;
    while (arrivee) {
        while (litOctet(description, p, ' ')) {
        }
        if (p == description.size()) {
            break;
        }
        std::optional<int> angle;
        std::optional<int> priorite;
        if (!litOctet(description, p, '(') || !(angle = litEntier(description, p)) ||
            !litOctet(description, p, ')') || !(priorite = litEntier(description, p))) {
            return std::nullopt;
        }
        voies.push_back({*angle, *priorite});
    }
    if (!arrivee || voies.empty()) {
        return std::nullopt;
    }
    const TVoie prise = voies.front();
    std::string inverse =
        std::string(avant) + std::to_string(prise.priorite) + voie(-prise.angle, *arrivee);
    for (std::size_t v = 1; v < voies.size(); ++v) {
        inverse += " " + voie(voies[v].angle - prise.angle + 180, voies[v].priorite);
    }
    return inverse;
}
