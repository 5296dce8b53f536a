# A failed write to the standard output is an error.
commande=(sh -c '"$1" lire trois-points.gpx > /dev/full' sh "$cli")
statut=1
cat > attendu/erreurs <<FIN
vireloup-cli : impossible d'écrire sur la sortie standard
FIN
