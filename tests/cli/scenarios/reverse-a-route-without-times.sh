# A route without any time: nothing to recompute, so no note on the times.
printf '<gpx><rte>\n<rtept lat="1" lon="2">\n<name>A</name>\n</rtept>\n<rtept lat="3" lon="4"/>\n</rte></gpx>\n' > route.gpx
printf '<gpx>\r\n<rte>\r\n<rtept lat="3" lon="4">\r\n</rtept>\r\n<rtept lat="1" lon="2">\r\n<name>A</name>\r\n</rtept>\r\n</rte>\r\n</gpx>\r\n' > attendu/route_INV.gpx
commande=("$cli" inverser route.gpx)
cat > attendu/sortie <<'FIN'
Le fichier route_INV.gpx a été généré avec succes
FIN
fichiers=(route_INV.gpx attendu/route_INV.gpx)
