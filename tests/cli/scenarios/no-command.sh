# No command.
commande=("$cli")
statut=2
cat > attendu/erreurs <<FIN
vireloup-cli : une commande est attendue : lire, inverser ou origine
$usage
FIN
