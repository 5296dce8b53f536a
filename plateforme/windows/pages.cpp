#include "plateforme/pages.h"

#include <cstring>
#include <new>

#include <windows.h>

void* prendsPages(std::size_t taille) {
    void* const bloc = ::VirtualAlloc(nullptr, taille, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (bloc == nullptr) {
        throw std::bad_alloc();
    }
    return bloc;
}

// Windows cannot remap a block: the new one is taken and the old one copied into it.
void* agranditPages(void* bloc, std::size_t ancienne, std::size_t nouvelle) {
    void* const agrandi = prendsPages(nouvelle);
    std::memcpy(agrandi, bloc, ancienne);
    rendsPages(bloc, ancienne);
    return agrandi;
}

void rendsPages(void* bloc, std::size_t /*taille*/) noexcept {
    ::VirtualFree(bloc, 0, MEM_RELEASE);
}
