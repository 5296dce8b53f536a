# The decimal separator is a dot.
commande=("$cli" origine trois-points.gpx --pres 45,2,5,8)
statut=2
cat > attendu/erreurs <<FIN
vireloup-cli : --pres attend LAT,LON en degrés, avec un point décimal (de -90 à 90, de -180 à 180)
$usage
FIN
