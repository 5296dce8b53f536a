#include "track/prelecture.h"

#include <algorithm>
#include <cstring>

#include <sys/mman.h>

namespace {

// Small enough to stop soon when asked, large enough that the steps cost nothing.
constexpr std::size_t tailleEtape = std::size_t{256} << 10;

} // namespace

TPrelecture::TPrelecture(std::string_view texte)
    : texte_(texte), ctrlZ_(texte.size()), fil_([this](const std::stop_token& arret) {
          for (std::size_t debut = 0; debut < texte_.size() && !arret.stop_requested();
               debut += tailleEtape) {
              const std::size_t taille = std::min(tailleEtape, texte_.size() - debut);
              // The step's pages are mapped at once rather than a few at each fault: a hint,
              // unknown to systems older than Linux 5.14, where the search maps them.
              ::madvise(const_cast<char*>(texte_.data()) + debut, taille, MADV_POPULATE_READ);
              const void* const trouve = std::memchr(texte_.data() + debut, '\x1A', taille);
              if (trouve != nullptr && ctrlZ_ == texte_.size()) {
                  ctrlZ_ =
                      static_cast<std::size_t>(static_cast<const char*>(trouve) - texte_.data());
              }
          }
      }) {}

std::size_t TPrelecture::finEntree() {
    if (fil_.joinable()) {
        fil_.join();
    }
    return ctrlZ_;
}
