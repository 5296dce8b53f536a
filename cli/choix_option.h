#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

// The value of an option's word among `choix`; none for any other word.
template <class Valeur>
[[nodiscard]] std::optional<Valeur>
choixOption(std::string_view mot,
            std::initializer_list<std::pair<std::string_view, Valeur>> choix) {
    for (const auto& [nom, valeur] : choix) {
        if (mot == nom) {
            return valeur;
        }
    }
    return std::nullopt;
}
