# No way of choosing the point.
commande=("$cli" origine trois-points.gpx)
statut=2
cat > attendu/erreurs <<FIN
vireloup-cli : origine attend un FICHIER et soit --point NOM, soit --index N, soit --km KM, soit --pres LAT,LON, soit --waypoint NOM
$usage
FIN
