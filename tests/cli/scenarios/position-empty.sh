# An empty position.
commande=("$cli" origine trois-points.gpx --pres "")
statut=2
cat > attendu/erreurs <<FIN
vireloup-cli : --pres attend LAT,LON en degrés, avec un point décimal (de -90 à 90, de -180 à 180)
$usage
FIN
