# A label holding a "/" names the file with a "-" in its place; inside the file, the label is
# the same.
{
    printf '<trkpt lat="1" lon="2"><name>Gare SNCF / Quai 2</name></trkpt>\n'
    printf '<trkpt lat="1.001" lon="2"/>\n'
} > tour.gpx
commande=("$cli" origine tour.gpx --point 'Gare SNCF / Quai 2')
cat > attendu/sortie <<'FIN'
Le fichier tour_DEP_Gare SNCF - Quai 2.gpx a été généré avec succes
FIN
# The lines written end in CR LF.
point='<trkpt lat="1" lon="2">\r\n<name>Gare SNCF / Quai 2</name>\r\n</trkpt>\r\n'
printf "$point"'<trkpt lat="1.001" lon="2">\r\n</trkpt>\r\n'"$point" > attendu/boucle
fichiers=("tour_DEP_Gare SNCF - Quai 2.gpx" attendu/boucle)
