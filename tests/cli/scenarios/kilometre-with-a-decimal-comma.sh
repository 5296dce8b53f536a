# The decimal separator is a dot, as for --pres.
commande=("$cli" origine trois-points.gpx --km 13,6)
statut=2
cat > attendu/erreurs <<FIN
vireloup-cli : --km attend une distance en kilomètres, avec un point décimal (--km 25.5)
$usage
FIN
