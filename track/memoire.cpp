#include "track/memoire.h"

#include <cstdlib>

#include <sys/mman.h>

namespace {

bool grandBloc(std::size_t taille) {
    return taille >= tailleBlocMin;
}

std::size_t arrondi(std::size_t taille) {
    return (taille + tailleBlocMin - 1) / tailleBlocMin * tailleBlocMin;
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

void* agranditBloc(void* bloc, std::size_t ancienne, std::size_t nouvelle) {
    if (bloc == nullptr) {
        return prendsMemoire(nouvelle);
    }
    void* const agrandi = ::mremap(bloc, arrondi(ancienne), arrondi(nouvelle), MREMAP_MAYMOVE);
    if (agrandi == MAP_FAILED) {
        throw std::bad_alloc();
    }
    ::madvise(agrandi, arrondi(nouvelle), MADV_HUGEPAGE);
    return agrandi;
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
