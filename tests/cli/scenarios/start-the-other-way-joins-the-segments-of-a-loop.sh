# A loop of two segments (start and end 33 m apart), the other way from its second point: no
# warning, the note on the segments joined, one segment written.
printf '<gpx><trk><trkseg>\n<trkpt lat="45" lon="5"/>\n<trkpt lat="45.1" lon="5.1"/>\n</trkseg><trkseg>\n<trkpt lat="45.0003" lon="5"/>\n</trkseg></trk></gpx>\n' \
    > boucle.gpx
commande=("$cli" origine boucle.gpx --index 2 --inverser)
cat > attendu/sortie <<'FIN'
Le fichier boucle_DEP_2_INV.gpx a été généré avec succes
FIN
cat > attendu/erreurs <<'FIN'
Note : 2 segments réunis en un seul
FIN
deux=$'<trkpt lat="45.1" lon="5.1">\r\n</trkpt>\r\n'
printf '<gpx>\r\n<trk>\r\n<trkseg>\r\n%s<trkpt lat="45" lon="5">\r\n</trkpt>\r\n<trkpt lat="45.0003" lon="5">\r\n</trkpt>\r\n%s</trkseg>\r\n</trk>\r\n</gpx>\r\n' \
    "$deux" "$deux" > attendu/boucle_DEP_2_INV.gpx
fichiers=(boucle_DEP_2_INV.gpx attendu/boucle_DEP_2_INV.gpx)
