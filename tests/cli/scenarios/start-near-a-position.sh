# Near a position: the point taken and how far it is.
commande=("$cli" origine trois-points.gpx --pres 45.2001,5.8 --garder-time --garder-bounds)
cat > attendu/sortie <<'FIN'
point 2 (Col), à 11 m
Le fichier trois-points_DEP_Col.gpx a été généré avec succes
FIN
fichiers=(trois-points_DEP_Col.gpx "$donnees"/attendu/trois-points_DEP_Col.gpx)
cat > attendu/erreurs <<'FIN'
Attention : cette trace n'est pas une boucle (départ et arrivée à 27,2 km).
FIN
