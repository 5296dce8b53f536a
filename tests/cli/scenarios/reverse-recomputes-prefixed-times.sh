# A file that writes every element with a namespace prefix: its <ns2:time> are the points'
# times, recomputed in the new order, the fraction of one kept.
printf '<?xml version="1.0"?>\n<ns2:gpx xmlns:ns2="http://www.topografix.com/GPX/1/1"><ns2:trk><ns2:trkseg>\n<ns2:trkpt lat="1" lon="2">\n<ns2:ele>5</ns2:ele>\n<ns2:time>2024-06-01T10:00:00Z</ns2:time>\n</ns2:trkpt>\n<ns2:trkpt lat="3" lon="4">\n<ns2:time>2024-06-01T10:00:04.5Z</ns2:time>\n</ns2:trkpt>\n<ns2:trkpt lat="5" lon="6">\n<ns2:time>2024-06-01T10:00:10Z</ns2:time>\n</ns2:trkpt>\n</ns2:trkseg></ns2:trk></ns2:gpx>\n' > prefixes.gpx
printf '<?xml version="1.0"?>\r\n<ns2:gpx xmlns:ns2="http://www.topografix.com/GPX/1/1">\r\n<ns2:trk>\r\n<ns2:trkseg>\r\n<ns2:trkpt lat="5" lon="6">\r\n<ns2:time>2024-06-01T10:00:00Z</ns2:time>\r\n</ns2:trkpt>\r\n<ns2:trkpt lat="3" lon="4">\r\n<ns2:time>2024-06-01T10:00:05.5Z</ns2:time>\r\n</ns2:trkpt>\r\n<ns2:trkpt lat="1" lon="2">\r\n<ns2:ele>5</ns2:ele>\r\n<ns2:time>2024-06-01T10:00:10Z</ns2:time>\r\n</ns2:trkpt>\r\n</ns2:trkseg>\r\n</ns2:trk>\r\n</ns2:gpx>\r\n' > attendu/prefixes_INV.gpx
commande=("$cli" inverser prefixes.gpx)
cat > attendu/sortie <<'FIN'
Le fichier prefixes_INV.gpx a été généré avec succes
FIN
fichiers=(prefixes_INV.gpx attendu/prefixes_INV.gpx)
