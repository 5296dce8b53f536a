# A C1 control in UTF-8 (here U+009B, a terminal's control sequence) is a control: its two
# bytes give one "-" in the name.
printf '<trkpt lat="1" lon="2"><name>a\302\2332Jb</name></trkpt>\n' > piege.gpx
commande=("$cli" origine piege.gpx --point $'a\302\2332Jb')
cat > attendu/sortie <<'FIN'
Le fichier piege_DEP_a-2Jb.gpx a été généré avec succes
FIN
point='<trkpt lat="1" lon="2">\r\n<name>a\302\2332Jb</name>\r\n</trkpt>\r\n'
printf "$point$point" > attendu/boucle
fichiers=(piege_DEP_a-2Jb.gpx attendu/boucle)
