#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// The error number of an EInOutError for a path that names something other than a regular
// file or a folder (a device, a FIFO, a socket).
inline constexpr int erreurPasFichierOrdinaire = -1;
// The error number of an EInOutError for a file read that changed while or since it was read.
inline constexpr int erreurFichierChange = -2;

// A file operation failed: a file cannot be opened, read, written, closed or put in place.
// `code` is the system's error number (errno), erreurPasFichierOrdinaire, or 0 when there is
// none.
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(const std::string& message, int code = 0)
        : std::runtime_error(message), code_(code) {}
    [[nodiscard]] int code() const { return code_; }

private:
    int code_;
};

// The file was read but holds no track the reader can take.
class ETraceInvalide : public std::runtime_error {
public:
    enum class TRaison {
        aucunPoint,    // no track point and no route point
        pointNonFerme, // the point numbered `point` is never closed
        tropGrand,     // over the size that a document can hold
        compresse,     // compressed data (gzip, zip...), not the text itself
        utf16,         // a text in UTF-16
        utf32,         // a text in UTF-32
        pasUnTexte,    // NUL bytes around the points, or in a file that gives no document
    };

    ETraceInvalide(TRaison raison, const std::string& message, std::int32_t point = 0)
        : std::runtime_error(message), raison_(raison), point_(point) {}
    [[nodiscard]] TRaison raison() const { return raison_; }
    [[nodiscard]] std::int32_t point() const { return point_; }

private:
    TRaison raison_;
    std::int32_t point_;
};
