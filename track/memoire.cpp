#include "track/memoire.h"

#include "plateforme/pages.h"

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
    return prendsPages(arrondi(taille));
}

void* agranditBloc(void* bloc, std::size_t ancienne, std::size_t nouvelle) {
    if (bloc == nullptr) {
        return prendsMemoire(nouvelle);
    }
    return agranditPages(bloc, arrondi(ancienne), arrondi(nouvelle));
}

void rendsMemoire(void* bloc, std::size_t taille) noexcept {
    if (bloc == nullptr) {
        return;
    }
    if (grandBloc(taille)) {
        rendsPages(bloc, arrondi(taille));
    } else {
        ::operator delete(bloc);
    }
}
