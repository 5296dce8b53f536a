#include "langue/catalogue.h"

#include <cstdint>

namespace {

constexpr std::uint32_t magique = 0x950412de;
constexpr std::size_t tailleEntete = 28; // seven 32-bit words

class TLecteurMots {
public:
    TLecteurMots(std::string_view octets, bool grosBoutiste)
        : octets_(octets), grosBoutiste_(grosBoutiste) {}

    [[nodiscard]] std::optional<std::uint32_t> mot(std::size_t place) const {
        if (place > octets_.size() || octets_.size() - place < 4) {
            return std::nullopt;
        }
        std::uint32_t valeur = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto octet =
                static_cast<unsigned char>(octets_[place + (grosBoutiste_ ? i : 3 - i)]);
            valeur = (valeur << 8) | octet;
        }
        return valeur;
    }

    // The text of entry `i` of the table at `table`: its length and place, then its bytes,
    // which must be followed by their NUL.
    [[nodiscard]] std::optional<std::string_view> texte(std::uint32_t table,
                                                        std::uint32_t i) const {
        const std::size_t entree = std::size_t{table} + std::size_t{i} * 8;
        const std::optional<std::uint32_t> longueur = mot(entree);
        const std::optional<std::uint32_t> place = mot(entree + 4);
        if (!longueur || !place || *place > octets_.size() ||
            octets_.size() - *place <= *longueur || octets_[*place + *longueur] != '\0') {
            return std::nullopt;
        }
        return octets_.substr(*place, *longueur);
    }

private:
    std::string_view octets_;
    bool grosBoutiste_;
};

} // namespace

std::optional<TCatalogue> TCatalogue::lis(std::string_view octets) {
    if (octets.size() < tailleEntete) {
        return std::nullopt;
    }
    const TLecteurMots petit(octets, false);
    const bool grosBoutiste = petit.mot(0) != magique;
    const TLecteurMots lecteur(octets, grosBoutiste);
    if (lecteur.mot(0) != magique || lecteur.mot(4) != 0u) {
        return std::nullopt;
    }
    const std::uint32_t nombre = *lecteur.mot(8);
    const std::uint32_t sources = *lecteur.mot(12);
    const std::uint32_t traductions = *lecteur.mot(16);
    TCatalogue catalogue;
    for (std::uint32_t i = 0; i < nombre; ++i) {
        const std::optional<std::string_view> source = lecteur.texte(sources, i);
        const std::optional<std::string_view> traduction = lecteur.texte(traductions, i);
        if (!source || !traduction) {
            return std::nullopt;
        }
        // The empty source holds the catalogue's header, and an empty translation is none.
        if (!source->empty() && !traduction->empty()) {
            catalogue.traductions_.emplace(*source, *traduction);
        }
    }
    return catalogue;
}

std::optional<std::string_view> TCatalogue::traduction(std::string_view source) const {
    const auto trouvee = traductions_.find(source);
    if (trouvee == traductions_.end()) {
        return std::nullopt;
    }
    return trouvee->second;
}
