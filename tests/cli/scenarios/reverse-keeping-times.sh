# The times as they are: the points' lines go out unchanged, in reverse order.
commande=("$cli" inverser trois-points.gpx --heures garder)
cat > attendu/sortie <<'FIN'
Le fichier trois-points_INV.gpx a été généré avec succes
FIN
fichiers=(trois-points_INV.gpx "$donnees"/attendu/trois-points_INV.gpx)
