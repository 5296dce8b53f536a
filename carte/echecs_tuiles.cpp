/*
 * Keeps one record per failed tile. note() lengthens the tile's wait, enAttente() compares it with
 * the caller's clock, and raison() picks the latest failure by a running count.
 */
#include "carte/echecs_tuiles.h"

#include <algorithm>

void TEchecsTuiles::note(TTuile tuile, const QString& raison, THorloge::time_point maintenant) {
    TEchec& echec = echecs_[tuile];
    // `fois` still counts the earlier failures: with a first wait of 60 s, the third failure waits
    // 60 × 2² = 240 s. The cap of 30 bounds the shift.
    const auto attente = std::min<std::chrono::milliseconds>(
        premiereAttente_ * (std::int64_t{1} << std::min(echec.fois, 30)), attenteMax);
    ++echec.fois;
    echec.reprise = maintenant + attente;
    echec.raison = raison;
    echec.ordre = ++compte_;
}

bool TEchecsTuiles::enAttente(TTuile tuile, THorloge::time_point maintenant) const {
    const auto echec = echecs_.find(tuile);
    return echec != echecs_.end() && maintenant < echec->second.reprise;
}

QString TEchecsTuiles::raison(std::span<const TTuile> tuiles) const {
    const TEchec* dernier = nullptr;
    for (const TTuile tuile : tuiles) {
        const auto echec = echecs_.find(tuile);
        if (echec != echecs_.end() &&
            (dernier == nullptr || echec->second.ordre > dernier->ordre)) {
            dernier = &echec->second;
        }
    }
    return dernier == nullptr ? QString() : dernier->raison;
}
