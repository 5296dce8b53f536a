# A point without time: the times go out as they are, and a note says why.
printf '<gpx><trk><trkseg>\n<trkpt lat="1" lon="2">\n<time>2024-06-01T10:00:00Z</time>\n</trkpt>\n<trkpt lat="3" lon="4">\n<ele>5</ele>\n</trkpt>\n</trkseg></trk></gpx>\n' > sans-heure.gpx
printf '<gpx>\r\n<trk>\r\n<trkseg>\r\n<trkpt lat="3" lon="4">\r\n<ele>5</ele>\r\n</trkpt>\r\n<trkpt lat="1" lon="2">\r\n<time>2024-06-01T10:00:00Z</time>\r\n</trkpt>\r\n</trkseg>\r\n</trk>\r\n</gpx>\r\n' > attendu/sans-heure_INV.gpx
commande=("$cli" inverser sans-heure.gpx)
cat > attendu/sortie <<'FIN'
Le fichier sans-heure_INV.gpx a été généré avec succes
FIN
cat > attendu/erreurs <<'FIN'
Heures gardées telles quelles : le point 2 n'a pas d'heure lisible.
FIN
fichiers=(sans-heure_INV.gpx attendu/sans-heure_INV.gpx)
