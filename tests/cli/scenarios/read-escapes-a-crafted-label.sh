# A crafted label cannot reach the terminal raw.
printf '<trkpt lat="1" lon="2"><name>\033[2J\342\200\256exe</name></trkpt>\n' > piege.gpx
commande=("$cli" lire piege.gpx)
cat > attendu/sortie <<'FIN'
1 points
1	\x1b[2J\u202eexe
FIN
