#pragma once

#include "carte/tuile.h"

#include <QString>
#include <QUrl>

#include <optional>

// Where tiles come from: a URL template with {z}, {x} and {y} (http or https).
class TSourceTuiles {
public:
    static constexpr const char* modeleParDefaut = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";

    // The source of `modele`, or none when it is not a usable template.
    [[nodiscard]] static std::optional<TSourceTuiles> lis(const QString& modele);

    [[nodiscard]] QUrl url(TTuile tuile) const;
    // What the map must credit: OpenStreetMap's contributors for its tiles, else the host.
    [[nodiscard]] QString attribution() const;
    [[nodiscard]] const QString& modele() const { return modele_; }

private:
    explicit TSourceTuiles(QString modele) : modele_(std::move(modele)) {}

    QString modele_;
};
