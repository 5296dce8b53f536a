# The other way, times running forward from the track's first one, the step from its first
# point to its last lasting the median one; the bounds kept.
commande=("$cli" origine trois-points.gpx --inverser --point Col --heures recalculer --garder-bounds)
cat > attendu/sortie <<'FIN'
Le fichier trois-points_DEP_Col_INV.gpx a été généré avec succes
FIN
fichiers=(trois-points_DEP_Col_INV.gpx
    "$donnees"/attendu/heures-recalculees/trois-points_DEP_Col_INV.gpx)
cat > attendu/erreurs <<'FIN'
Attention : cette trace n'est pas une boucle (départ et arrivée à 27,2 km).
FIN
