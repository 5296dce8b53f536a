# From the second point the other way, in one pass: the point, the first, the last, the point;
# times and bounds left out as for any new start, the same warning on a track that is no loop.
commande=("$cli" origine trois-points.gpx --point Col --inverser)
cat > attendu/sortie <<'FIN'
Le fichier trois-points_DEP_Col_INV.gpx a été généré avec succes
FIN
fichiers=(trois-points_DEP_Col_INV.gpx "$donnees"/attendu/trois-points_DEP_Col_INV.gpx)
cat > attendu/erreurs <<'FIN'
Attention : cette trace n'est pas une boucle (départ et arrivée à 27,2 km).
FIN
