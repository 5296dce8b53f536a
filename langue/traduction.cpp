#include "langue/traduction.h"

#include "langue/catalogue.h"
#include "langue/catalogues_embarques.h"
#include "langue/langues_demandees.h"
#include "plateforme/langue_systeme.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

struct TLangue {
    std::string nom;
    TCatalogue catalogue;
};

// The process's one catalogue, as gettext's: none for French.
std::optional<TLangue> langueChoisie;

std::optional<TLangue> chargeLangue(std::string_view nom) {
    for (const TCatalogueEmbarque& embarque : cataloguesEmbarques()) {
        if (embarque.langue == nom) {
            if (std::optional<TCatalogue> catalogue = TCatalogue::lis(embarque.octets)) {
                return TLangue{std::string(nom), std::move(*catalogue)};
            }
        }
    }
    return std::nullopt;
}

} // namespace

void choisitLangue() {
    choisitParmi(languesDemandees(
        [](std::string_view variable) -> std::optional<std::string> {
            // NOLINTNEXTLINE(concurrency-mt-unsafe): read once, before any thread starts.
            const char* valeur = std::getenv(std::string(variable).c_str());
            return valeur ? std::optional<std::string>(valeur) : std::nullopt;
        },
        langueDuSysteme()));
}

void choisitParmi(const std::vector<std::string>& langues) {
    for (const std::string& langue : langues) {
        // French asked for is met by the texts themselves, before any later language: on Windows
        // the system's own language comes after those of the environment.
        if (langue.substr(0, langue.find('_')) == "fr") {
            break;
        }
        if (installeLangue(langue)) {
            return;
        }
    }
    installeLangue("");
}

bool installeLangue(std::string_view langue) {
    langueChoisie = chargeLangue(langue);
    return langueChoisie.has_value();
}

std::string langueCourante() {
    return langueChoisie ? langueChoisie->nom : std::string();
}

std::string traduit(std::string_view source) {
    if (const std::optional<TLangue>& langue = langueChoisie) {
        if (const std::optional<std::string_view> texte = langue->catalogue.traduction(source)) {
            return std::string(*texte);
        }
    }
    return std::string(source);
}

std::string traduitSelon(std::string_view contexte, std::string_view source) {
    if (const std::optional<TLangue>& langue = langueChoisie) {
        const std::string cle = std::string(contexte) + '\x04' + std::string(source);
        if (const std::optional<std::string_view> texte = langue->catalogue.traduction(cle)) {
            return std::string(*texte);
        }
    }
    return std::string(source);
}

std::string formate(std::string_view modele, std::initializer_list<std::string_view> valeurs) {
    std::string texte;
    std::size_t suivante = 0;
    for (std::size_t i = 0; i < modele.size(); ++i) {
        if (modele[i] != '%' || i + 1 == modele.size()) {
            texte += modele[i];
            continue;
        }
        if (modele[i + 1] == '%') {
            texte += '%';
            ++i;
            continue;
        }
        std::size_t rang = suivante++;
        std::size_t fin = i + 1;
        // "%N$s": the N-th value.
        if (const std::size_t dollar = modele.find('$', fin);
            dollar != std::string_view::npos && dollar > fin &&
            modele.substr(fin, dollar - fin).find_first_not_of("0123456789") ==
                std::string_view::npos) {
            rang = std::stoul(std::string(modele.substr(fin, dollar - fin))) - 1;
            fin = dollar + 1;
        }
        if (fin < modele.size() && modele[fin] == 's') {
            if (rang < valeurs.size()) {
                texte += *(valeurs.begin() + rang);
            }
            i = fin;
        } else {
            texte += modele[i];
        }
    }
    return texte;
}
