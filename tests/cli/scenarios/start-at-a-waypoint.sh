# At a waypoint of the file: the point nearest to it starts the loop, named by its own label;
# the waypoints and the comment that holds another are written as they were.
cp "$donnees"/waypoints.gpx .
commande=("$cli" origine waypoints.gpx --waypoint 'Gare SNCF')
cat > attendu/sortie <<'FIN'
point 2, à 19 m
Le fichier waypoints_DEP_2.gpx a été généré avec succes
FIN
fichiers=(waypoints_DEP_2.gpx "$donnees"/attendu/waypoints_DEP_2.gpx)
