# --loin goes with a position or a waypoint only.
commande=("$cli" origine trois-points.gpx --index 2 --loin)
statut=2
cat > attendu/erreurs <<FIN
vireloup-cli : --loin ne va qu'avec --pres ou --waypoint
$usage
FIN
