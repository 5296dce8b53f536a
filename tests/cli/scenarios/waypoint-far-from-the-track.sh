# A waypoint more than 1 km from every point is refused, with its distance.
cp "$donnees"/waypoints.gpx .
commande=("$cli" origine waypoints.gpx --waypoint Refuge)
statut=1
cat > attendu/erreurs <<'FIN'
Le waypoint Refuge est à 13,0 km de la trace
FIN
