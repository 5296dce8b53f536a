#pragma once

#include "plateforme/processus.h"

#include <optional>
#include <string>
#include <string_view>

// The named temporary files that outputs are written to: on file systems without unnamed files,
// and for a moment on the others (see TFichierSortie::valide). Each name says who writes the
// file, so that a file whose writer has ended without removing it (killed, or the machine
// stopped) is removed by the next run that writes in its folder, and never one that a live run
// is writing.
//
// The writer is told by the name rather than by a lock held on the file: file systems without
// unnamed files are those that may keep locks their own way (a FUSE file system taking them in
// its own process's name, a network one keeping each machine's apart), and a lock that seemed
// free on a live writer's file would have the file removed under it. A name reads the same
// everywhere; what it cannot tell (another machine's process, a container's) is kept.

// ".vireloup-", the writer, a random part that tells a writer's files apart, ".tmp".
[[nodiscard]] std::string nomTemporaire(const std::optional<TEcrivain>& ecrivain);
// The writer that a file's name gives; none for any other name, a temporary of a version that
// did not name its writer among them.
[[nodiscard]] std::optional<TEcrivain> ecrivainDuNom(std::string_view nom);

// Removes from the folder `dossier` (a descriptor) the temporaries whose writer is gone. Leaves
// the folder as it is when it cannot be listed: this never fails a write.
void retireAbandonnes(int dossier);

// A temporary's name in its folder, of this process's own, from its making to its end: a stop
// signal meanwhile removes the file that bears it.
class TNomTemporaire {
public:
    // `dossier` must stay open as long as this lives.
    explicit TNomTemporaire(int dossier);

    [[nodiscard]] const char* c_str() const { return nom_.c_str(); }

private:
    std::string nom_;
    TRetraitSurArret retrait_;
};
