# lire reads one file.
commande=("$cli" lire a.gpx b.gpx)
statut=2
cat > attendu/erreurs <<FIN
vireloup-cli : lire attend un seul FICHIER
$usage
FIN
