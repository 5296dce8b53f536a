# Only the three choices are taken, by both actions.
commande=("$cli" origine trois-points.gpx --index 1 --indications non)
statut=2
cat > attendu/erreurs <<FIN
vireloup-cli : --indications attend retourner, supprimer ou garder
$usage
FIN
