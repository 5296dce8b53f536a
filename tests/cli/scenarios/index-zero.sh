# Points are counted from 1.
commande=("$cli" origine trois-points.gpx --index 0)
statut=2
cat > attendu/erreurs <<FIN
vireloup-cli : --index attend un nombre entier à partir de 1
$usage
FIN
