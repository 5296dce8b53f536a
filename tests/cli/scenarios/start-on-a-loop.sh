# A loop (start and end 33 m apart) gets no warning.
printf '<trkpt lat="45" lon="5"/>\n<trkpt lat="45.1" lon="5.1"/>\n<trkpt lat="45.0003" lon="5"/>\n' \
    > boucle.gpx
commande=("$cli" origine boucle.gpx --index 2)
cat > attendu/sortie <<'FIN'
Le fichier boucle_DEP_2.gpx a été généré avec succes
FIN
deux=$'<trkpt lat="45.1" lon="5.1">\r\n</trkpt>\r\n'
printf '%s<trkpt lat="45.0003" lon="5">\r\n</trkpt>\r\n<trkpt lat="45" lon="5">\r\n</trkpt>\r\n%s' \
    "$deux" "$deux" > attendu/boucle_DEP_2.gpx
fichiers=(boucle_DEP_2.gpx attendu/boucle_DEP_2.gpx)
