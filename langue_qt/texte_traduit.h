#pragma once

#include "langue/traduction.h"

#include <QString>

#include <string_view>

// A text of the window, the view or the map in the user's language (see langue/traduction.h):
// the source is its French text, in UTF-8.
[[nodiscard]] inline QString texteTraduit(std::string_view source) {
    return QString::fromStdString(traduit(source));
}

[[nodiscard]] inline QString texteTraduitSelon(std::string_view contexte, std::string_view source) {
    return QString::fromStdString(traduitSelon(contexte, source));
}
