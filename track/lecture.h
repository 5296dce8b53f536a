#pragma once

#include "track/commun.h"
#include "track/erreurs.h"

#include <cstdint>
#include <optional>
#include <string>

// Told by the reader how far it has come; each call returns before the reader goes on.
class TRecepteurLecture {
public:
    virtual void debutLecture() = 0;              // the file is open; nothing is read yet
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

// One file read: its points and the text around them.
struct TDocument {
    TListePoints points;
    TTrace trace;
};

// Reads the GPX file at `chemin` (bytes, as given). Its track points, or its route points when
// it has no track point, are the document's points. Throws EInOutError (the file cannot be
// opened or read; anything but a regular file is refused), ETraceInvalide (no point, a point
// never closed, a file too large, compressed data, a text in UTF-16 or UTF-32, NUL bytes outside
// the points) or std::bad_alloc.
[[nodiscard]] TDocument lisDocument(const std::string& chemin, TRecepteurLecture& recepteur);

// The current track document: empty before the first successful read, then the document of the
// last successful read. A failed read leaves both as they were.
inline std::optional<TListePoints> listePoints;
inline std::optional<TTrace> trace;

// Reads the file as lisDocument does into a new current document and returns its number of
// points; on failure the document is unchanged.
std::int32_t lireTrace(const std::string& chemin, TRecepteurLecture& recepteur);
