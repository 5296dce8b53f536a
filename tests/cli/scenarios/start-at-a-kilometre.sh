# At a distance along the track: the point nearest to it, named by its own label.
commande=("$cli" origine trois-points.gpx --km 13.6 --garder-time --garder-bounds)
cat > attendu/sortie <<'FIN'
point 2 (Col), km 13,6
Le fichier trois-points_DEP_Col.gpx a été généré avec succes
FIN
fichiers=(trois-points_DEP_Col.gpx "$donnees"/attendu/trois-points_DEP_Col.gpx)
cat > attendu/erreurs <<'FIN'
Attention : cette trace n'est pas une boucle (départ et arrivée à 27,2 km).
FIN
