# A label that could rewrite a terminal or disguise the name (an escape, a direction override)
# names the file with a "-" for each such character: neither the name nor the message holds
# them. The file keeps the label's bytes.
printf '<trkpt lat="1" lon="2"><name>\033[2J\342\200\256exe</name></trkpt>\n' > piege.gpx
commande=("$cli" origine piege.gpx --index 1)
cat > attendu/sortie <<'FIN'
Le fichier piege_DEP_-[2J-exe.gpx a été généré avec succes
FIN
point='<trkpt lat="1" lon="2">\r\n<name>\033[2J\342\200\256exe</name>\r\n</trkpt>\r\n'
printf "$point$point" > attendu/boucle
fichiers=(piege_DEP_-[2J-exe.gpx attendu/boucle)
