#pragma once

#include "plateforme/fichier_lu.h"
#include "plateforme/fichier_projete.h"
#include "plateforme/surveillance.h"
#include "track/erreurs.h"
#include "track/memoire.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The bytes of one file read. They are mapped from the file where the system allows it (the
// page cache holds them already: a copy would double the memory a large file costs), and read
// into memory of the program's own where it does not (some file systems cannot map, and files
// such as those of /proc announce no size).
class TTexteLu {
public:
    TTexteLu(const TTexteLu&) = delete;
    TTexteLu& operator=(const TTexteLu&) = delete;
    ~TTexteLu();

    [[nodiscard]] std::string_view texte() const { return texte_; }
    // Ends the text at its first Ctrl-Z, which ends the input; whether it had one.
    bool coupeAuCtrlZ();

    // Throws EInOutError (erreurFichierChange) when the file shrank under its mapped bytes
    // while they were read: the missing bytes read as zeros.
    void verifieEntier() const;
    // The same, and also when the mapped file was written since it was opened (a write noted
    // by its watch, or its size or its time of change differ): its bytes may then be a mixture
    // of two versions. A copy of the program's own never changes, and one made while the file
    // was written is refused as it is read. A file replaced by another of its name (a save
    // through a temporary file) leaves the mapped one as it was.
    void verifieInchange() const;

private:
    friend class TFichierLu;
    TTexteLu(int fd, const TEtatFichier& etat, std::string chemin);

    void litCopie();
    [[noreturn]] void change() const;

    std::string chemin_;
    int fd_;            // kept open while mapped, to see later whether the file changed
    TEtatFichier etat_; // as it was opened
    std::optional<TSurveillance> surveillance_; // while the file is open
    std::optional<TFichierProjete> projection_;
    std::optional<TBlocOctets> copie_;
    std::string_view texte_;
};

// A file opened to be read.
class TFichierLu {
public:
    // Opens without waiting (a FIFO with no writer would block for ever) and takes regular
    // files only: a device such as /dev/zero never ends. Throws EInOutError, or ETraceInvalide
    // for a file larger than a document can hold.
    explicit TFichierLu(const std::string& chemin);
    TFichierLu(const TFichierLu&) = delete;
    TFichierLu& operator=(const TFichierLu&) = delete;
    ~TFichierLu();

    // The file's bytes; once only. Throws EInOutError, ETraceInvalide (grown past the size a
    // document can hold) or std::bad_alloc.
    [[nodiscard]] std::shared_ptr<TTexteLu> lis();

    // Its read and write bits.
    [[nodiscard]] std::uint32_t droits() const { return etat_.droits; }

private:
    const std::string& chemin_;
    int fd_ = -1;
    TEtatFichier etat_;
};
