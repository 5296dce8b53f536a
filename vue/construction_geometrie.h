#pragma once

#include "geometrie/geometrie_trace.h"

#include <QObject>

#include <exception>
#include <memory>
#include <thread>

// How a geometry is built: TGeometrie::construis, or in tests one that fails as it would when
// memory runs out.
using TConstructeurGeometrie = std::optional<TGeometrie> (*)(const TPoints& points,
                                                             std::stop_token arret,
                                                             std::size_t pas);

// Builds the geometry of a track's points on a thread of its own, so that a read never waits for
// it. A huge track comes first as a sketch of some of its points, built in a few milliseconds,
// then whole. One entry point (construis), the restart and the stop handled here, and the
// result sent by a signal; no exception leaves the thread, nor construis when the thread cannot
// start: it comes on `echouee`.
class TConstructionGeometrie : public QObject {
    Q_OBJECT

public:
    explicit TConstructionGeometrie(TConstructeurGeometrie constructeur = &TGeometrie::construis)
        : constructeur_(constructeur) {}
    ~TConstructionGeometrie() override = default;
    TConstructionGeometrie(const TConstructionGeometrie&) = delete;
    TConstructionGeometrie& operator=(const TConstructionGeometrie&) = delete;

    // Builds the geometry of `points`, which must live until the next call; a build of other
    // points under way is dropped.
    void construis(const TPoints& points);
    // Stops the build under way and waits for its thread: the points may then be replaced.
    void arrete();

    // Tracks above this size are sketched first.
    static constexpr std::size_t pointsEsquisse = std::size_t{1} << 16;

signals:
    // `esquisse`: of some of the points only, the whole geometry follows.
    void construite(std::shared_ptr<const TGeometrie> geometrie, bool esquisse);
    void echouee(std::exception_ptr echec);

private:
    void recoit(std::shared_ptr<const TGeometrie> geometrie, unsigned generation, bool esquisse);

    // Sends the failure of the build `generation`, from any thread.
    void signaleEchec(const std::exception_ptr& echec, unsigned generation);

    TConstructeurGeometrie constructeur_;
    unsigned generation_ = 0; // of the build whose result is awaited
    // Last, so that it stops before anything it uses goes.
    std::jthread fil_;
};
