#pragma once

#include "track/commun.h"

#include <string>
#include <vector>

// A point of a track written for a test: its coordinate texts, and its <ele> text if any.
struct TPointEcrit {
    std::string lat;
    std::string lon;
    std::string ele = {}; // none when empty
};

// The points of a track, one line each, as read: the texts live as long as the object.
class TTraceEcrite {
public:
    explicit TTraceEcrite(const std::vector<TPointEcrit>& ecrits);
    [[nodiscard]] const TPoints& points() const { return points_; }

private:
    std::string texte_;
    TPoints points_;
};

// The text of a GPX file of `nombre` points, one element a line with CR LF, each point with an
// elevation and a time, a second apart round the clock: a file of many pages.
[[nodiscard]] std::string texteTrace(int nombre);
