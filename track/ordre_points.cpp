#include "track/ordre_points.h"

TParcours inverse(TParcours parcours) {
    return parcours.nombre == 0
               ? parcours
               : TParcours{parcours[parcours.nombre - 1], parcours.nombre, !parcours.descendant};
}

std::array<TParcours, 2> ordreBoucle(TPlagePoints trace, std::size_t depart, bool inverse) {
    const std::array<TParcours, 2> aller = {
        TParcours{depart, trace.fin - depart, false},
        TParcours{trace.debut, depart - trace.debut + 1, false},
    };
    if (!inverse) {
        return aller;
    }
    return {::inverse(aller[1]), ::inverse(aller[0])};
}
