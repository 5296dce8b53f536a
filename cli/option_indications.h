#pragma once

#include "indications/mendage.h"

#include <optional>
#include <string>
#include <string_view>

// The value of --indications: "retourner", "supprimer" or "garder"; none for any other.
[[nodiscard]] std::optional<TIndications> choixIndications(std::string_view valeur);

// What a usage error says of a wrong value of --indications.
[[nodiscard]] std::string usageIndications();
