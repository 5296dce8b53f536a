#include "vue/construction_geometrie.h"

void TConstructionGeometrie::construis(const TPoints& points) {
    arrete();
    const unsigned generation = generation_;
    const auto construit = [this, &points, generation](const std::stop_token& arret) {
        const auto envoie = [this, generation](TGeometrie&& geometrie, bool esquisse) {
            auto partagee = std::make_shared<const TGeometrie>(std::move(geometrie));
            QMetaObject::invokeMethod(
                this,
                [this, partagee, generation, esquisse] { recoit(partagee, generation, esquisse); },
                Qt::QueuedConnection);
        };
        try {
            const std::size_t pas = points.size() / pointsEsquisse;
            if (pas > 1) {
                std::optional<TGeometrie> esquisse = constructeur_(points, arret, pas);
                if (!esquisse) {
                    return;
                }
                envoie(std::move(*esquisse), true);
            }
            if (std::optional<TGeometrie> geometrie = constructeur_(points, arret, 1)) {
                envoie(std::move(*geometrie), false);
            }
        } catch (...) {
            signaleEchec(std::current_exception(), generation);
        }
    };
    // Out of memory, even the thread may not start.
    try {
        fil_ = std::jthread(construit);
    } catch (...) {
        signaleEchec(std::current_exception(), generation);
    }
}

void TConstructionGeometrie::signaleEchec(const std::exception_ptr& echec, unsigned generation) {
    // Posting the failure takes a little memory, which the failed build has just given back;
    // should even that fail, the view goes on waiting rather than the program ending.
    try {
        QMetaObject::invokeMethod(
            this,
            [this, echec, generation] {
                if (generation == generation_) {
                    emit echouee(echec);
                }
            },
            Qt::QueuedConnection);
    } catch (...) {
    }
}

// A result already sent and not yet received is dropped too: its points may be replaced
// before it would arrive.
void TConstructionGeometrie::arrete() {
    fil_.request_stop();
    if (fil_.joinable()) {
        fil_.join();
    }
    ++generation_;
}

void TConstructionGeometrie::recoit(std::shared_ptr<const TGeometrie> geometrie,
                                    unsigned generation, bool esquisse) {
    if (generation != generation_) {
        return; // the build of points replaced since
    }
    emit construite(std::move(geometrie), esquisse);
}
