# --loin takes a waypoint far from the track all the same: its nearest point, 13 km away.
cp "$donnees"/waypoints.gpx .
commande=("$cli" origine waypoints.gpx --waypoint Refuge --loin)
cat > attendu/sortie <<'FIN'
point 4, à 13,0 km
Le fichier waypoints_DEP_4.gpx a été généré avec succes
FIN
fichiers=(waypoints_DEP_4.gpx "$donnees"/attendu/waypoints_DEP_4.gpx)
