# A label of nothing but characters that a file name cannot hold, blanks and dots names no
# file: it is refused, and the message shows it escaped.
printf '<trkpt lat="1" lon="2"><name>\033\302\233/ .</name></trkpt>\n' > piege.gpx
commande=("$cli" origine piege.gpx --index 1)
statut=1
cat > attendu/erreurs <<'FIN'
Impossible de creer le fichierpiege_DEP_\x1b\u009b/ ..gpx

Le nom du point ne donne aucun nom de fichier : il ne tient que des caractères qu'un nom de fichier ne peut pas contenir (/ \ : * ? " < > | et les caractères invisibles), des espaces ou des points.
FIN
