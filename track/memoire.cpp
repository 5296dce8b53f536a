#include "track/memoire.h"

#include <cstdlib>

#include <sys/mman.h>

namespace {

constexpr std::size_t hugePage = std::size_t{2} << 20;

bool grandBloc(std::size_t taille) {
    return taille >= hugePage;
}

std::size_t arrondi(std::size_t taille) {
    return (taille + hugePage - 1) / hugePage * hugePage;
}

} // namespace

void* prendsMemoire(std::size_t taille) {
    if (!grandBloc(taille)) {
        return ::operator new(taille);
    }
    void* const bloc = ::mmap(nullptr, arrondi(taille), PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (bloc == MAP_FAILED) {
        throw std::bad_alloc();
    }
    ::madvise(bloc, arrondi(taille), MADV_HUGEPAGE); // only a hint: without it, plain pages
    return bloc;
}

void rendsMemoire(void* bloc, std::size_t taille) noexcept {
    if (bloc == nullptr) {
        return;
    }
    if (grandBloc(taille)) {
        ::munmap(bloc, arrondi(taille));
    } else {
        ::operator delete(bloc);
    }
}
