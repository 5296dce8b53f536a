# A label holding a C1 control (here U+009B, a terminal's control sequence) goes into no file
# name.
printf '<trkpt lat="1" lon="2"><name>a\302\2332Jb</name></trkpt>\n' > piege.gpx
commande=("$cli" origine piege.gpx --point $'a\302\2332Jb')
statut=1
cat > attendu/erreurs <<FIN
Impossible de creer le fichierpiege_DEP_a\\u009b2Jb.gpx

Le nom du point contient le caractère invisible U+009B, qu'un nom de fichier ne peut pas contenir.
FIN
