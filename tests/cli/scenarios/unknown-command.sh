# An unknown command.
commande=("$cli" tourner x.gpx)
statut=2
cat > attendu/erreurs <<FIN
vireloup-cli : commande inconnue : tourner
$usage
FIN
