# No waypoint bears the name: neither a point's label nor a waypoint without position counts.
cp "$donnees"/waypoints.gpx .
commande=("$cli" origine waypoints.gpx --waypoint 'Sans latitude')
statut=1
cat > attendu/erreurs <<'FIN'
Aucun waypoint ne porte le nom Sans latitude
FIN
