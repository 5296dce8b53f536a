#include "plateforme/surveillance.h"

// Windows keeps no note of the writes to one file: its time of change tells them.
std::optional<TSurveillance> TSurveillance::surveille(int /*fd*/) noexcept {
    return std::nullopt;
}

TSurveillance::TSurveillance(TSurveillance&& autre) noexcept
    : notes_(autre.notes_), veille_(autre.veille_) {}

TSurveillance::~TSurveillance() = default;

bool TSurveillance::ecrit() const {
    return false;
}
