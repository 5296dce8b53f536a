# Kilometre 0 is the first point.
commande=("$cli" origine trois-points.gpx --km 0)
cat > attendu/sortie <<'FIN'
point 1, km 0,0
Le fichier trois-points_DEP_1.gpx a été généré avec succes
FIN
fichiers=(trois-points_DEP_1.gpx "$donnees"/attendu/trois-points_DEP_1.gpx)
cat > attendu/erreurs <<'FIN'
Attention : cette trace n'est pas une boucle (départ et arrivée à 27,2 km).
FIN
