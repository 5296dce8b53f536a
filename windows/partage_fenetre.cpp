#include "windows/partage_fenetre.h"

#include <algorithm>
#include <cmath>

int etapesPlusEtroites(QSize fenetre, const TBesoinsFenetre& besoins) {
    return besoins.hauteurEtapesPliees <= fenetre.height() ? besoins.etapesPliees
                                                           : besoins.etapesCote;
}

TPartage partage(QSize fenetre, const TBesoinsFenetre& besoins, std::optional<double> partEtapes) {
    const int place = fenetre.width() - besoins.poignee;
    const int etroites = etapesPlusEtroites(fenetre, besoins);
    const int hauteurVueDessous = fenetre.height() - besoins.poignee - besoins.hauteurEtapesDessus;
    if (place - etroites < besoins.vue.width() && hauteurVueDessous >= besoins.vue.height()) {
        return {
            .superposes = true, .etapes = besoins.hauteurEtapesDessus, .vue = hauteurVueDessous};
    }
    int etapes = place - besoins.etapesCote >= besoins.vue.width() ? besoins.etapesCote : etroites;
    if (partEtapes) {
        etapes = std::clamp(static_cast<int>(std::lround(*partEtapes * fenetre.width())), etroites,
                            std::max(etroites, place - besoins.vue.width()));
    }
    return {.superposes = false, .etapes = etapes, .vue = std::max(0, place - etapes)};
}
