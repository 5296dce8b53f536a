# From the second point, times running forward, the added step lasting the median one.
commande=("$cli" origine trois-points.gpx --point Col --heures recalculer --garder-bounds)
cat > attendu/sortie <<'FIN'
Le fichier trois-points_DEP_Col.gpx a été généré avec succes
FIN
fichiers=(trois-points_DEP_Col.gpx "$donnees"/attendu/heures-recalculees/trois-points_DEP_Col.gpx)
cat > attendu/erreurs <<'FIN'
Attention : cette trace n'est pas une boucle (départ et arrivée à 27,2 km).
FIN
