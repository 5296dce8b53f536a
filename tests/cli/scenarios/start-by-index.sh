# By position, leaving out times and bounds. The track is no loop: it is written as asked, with
# a warning.
commande=("$cli" origine trois-points.gpx --index 1)
cat > attendu/sortie <<'FIN'
Le fichier trois-points_DEP_1.gpx a été généré avec succes
FIN
fichiers=(trois-points_DEP_1.gpx "$donnees"/attendu/trois-points_DEP_1.gpx)
cat > attendu/erreurs <<'FIN'
Attention : cette trace n'est pas une boucle (départ et arrivée à 27,2 km).
FIN
