# Two waypoints bear the name: the first in the file is taken (the second stands by point 3).
cp "$donnees"/waypoints.gpx .
commande=("$cli" origine waypoints.gpx --waypoint Source)
cat > attendu/sortie <<'FIN'
point 4, à 0 m
Le fichier waypoints_DEP_4.gpx a été généré avec succes
FIN
fichiers=(waypoints_DEP_4.gpx "$donnees"/attendu/waypoints_DEP_4.gpx)
