# The track's name says what was done, the starting point's label in it; nothing else changes.
commande=("$cli" origine trois-points.gpx --point Col --nommer --inverser)
cat > attendu/sortie <<'FIN'
Le fichier trois-points_DEP_Col_INV.gpx a été généré avec succes
FIN
fichiers=(trois-points_DEP_Col_INV.gpx "$donnees"/attendu/noms/trois-points_DEP_Col_INV.gpx)
cat > attendu/erreurs <<'FIN'
Attention : cette trace n'est pas une boucle (départ et arrivée à 27,2 km).
FIN
