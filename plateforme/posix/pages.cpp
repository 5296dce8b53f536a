#include "plateforme/pages.h"

#include <new>

#include <sys/mman.h>

void* prendsPages(std::size_t taille) {
    void* const bloc =
        ::mmap(nullptr, taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (bloc == MAP_FAILED) {
        throw std::bad_alloc();
    }
    ::madvise(bloc, taille, MADV_HUGEPAGE); // only a hint: without it, plain pages
    return bloc;
}

void* agranditPages(void* bloc, std::size_t ancienne, std::size_t nouvelle) {
    void* const agrandi = ::mremap(bloc, ancienne, nouvelle, MREMAP_MAYMOVE);
    if (agrandi == MAP_FAILED) {
        throw std::bad_alloc();
    }
    ::madvise(agrandi, nouvelle, MADV_HUGEPAGE);
    return agrandi;
}

void rendsPages(void* bloc, std::size_t taille) noexcept {
    ::munmap(bloc, taille);
}
