#pragma once

#include "track/lecture.h"

#include <string>

// The document read from a file that holds `texte`, the file gone once read.
[[nodiscard]] TDocument documentDuTexte(const std::string& texte);
