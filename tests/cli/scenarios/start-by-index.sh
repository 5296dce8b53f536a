# By position, leaving out times and bounds.
commande=("$cli" origine trois-points.gpx --index 1)
cat > attendu/sortie <<'FIN'
Le fichier trois-points_DEP_1.gpx a été généré avec succes
FIN
fichiers=(trois-points_DEP_1.gpx "$donnees"/attendu/trois-points_DEP_1.gpx)
