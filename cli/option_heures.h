#pragma once

#include "rewrite/ecriture_heures.h"

#include <optional>
#include <string>
#include <string_view>

// The value of --heures: "supprimer", "recalculer" or "garder"; none for any other.
[[nodiscard]] std::optional<THeures> choixHeures(std::string_view valeur);

// What a usage error says of a wrong value of --heures.
[[nodiscard]] std::string usageHeures();
