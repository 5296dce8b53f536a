# By label, options anywhere, keeping times and bounds.
commande=("$cli" origine --garder-time trois-points.gpx --point Col --garder-bounds)
cat > attendu/sortie <<'FIN'
Le fichier trois-points_DEP_Col.gpx a été généré avec succes
FIN
fichiers=(trois-points_DEP_Col.gpx "$donnees"/attendu/trois-points_DEP_Col.gpx)
cat > attendu/erreurs <<'FIN'
Attention : cette trace n'est pas une boucle (départ et arrivée à 27,2 km).
FIN
