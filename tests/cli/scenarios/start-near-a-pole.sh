# Near the pole the nearest point is measured on the sphere: over the pole, 112 km away, not
# the one on the same meridian 444 km away. So far from the track, it takes --loin.
printf '<trkpt lat="86" lon="0"><name>Loin</name></trkpt>\n' > pole.gpx
printf '<trkpt lat="89" lon="180"><name>Pres</name></trkpt>\n' >> pole.gpx
commande=("$cli" origine pole.gpx --pres 89.99,0 --loin)
cat > attendu/sortie <<'FIN'
point 2 (Pres), à 112,3 km
Le fichier pole_DEP_Pres.gpx a été généré avec succes
FIN
pres='<trkpt lat="89" lon="180">\r\n<name>Pres</name>\r\n</trkpt>\r\n'
printf "$pres"'<trkpt lat="86" lon="0">\r\n<name>Loin</name>\r\n</trkpt>\r\n'"$pres" \
    > attendu/pole_DEP_Pres.gpx
fichiers=(pole_DEP_Pres.gpx attendu/pole_DEP_Pres.gpx)
cat > attendu/erreurs <<'FIN'
Attention : cette trace n'est pas une boucle (départ et arrivée à 556,0 km).
FIN
