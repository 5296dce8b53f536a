#pragma once

#include "track/commun.h"
#include "track/erreurs.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// The file was read but holds no track the reader can take: no point, or a last point
// that is never closed.
class ETraceInvalide : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Told by the reader how far it has come; each call returns before the reader goes on.
class TRecepteurLecture {
public:
    virtual void debutLecture() = 0;             // the file is open; nothing is read yet
    virtual void pointTrouve(std::int32_t n) = 0; // the n-th point has just been found

protected:
    ~TRecepteurLecture() = default;
};

// For a read that shows no progress.
class TSansSuivi final : public TRecepteurLecture {
public:
    void debutLecture() override {}
    void pointTrouve(std::int32_t) override {}
};

// The current track document: empty before the first successful read, then the document of the
// last successful read. A failed read leaves both as they were.
inline std::optional<TListePoints> listePoints;
inline std::optional<TTrace> trace;

// Reads the GPX file at `chemin` (bytes, as given) into a new current document and returns its
// number of points. Throws EInOutError or ETraceInvalide; the document is then unchanged.
std::int32_t lireTrace(const std::string& chemin, TRecepteurLecture& recepteur);
