# Nor go into a file name.
printf '<trkpt lat="1" lon="2"><name>\033[2J\342\200\256exe</name></trkpt>\n' > piege.gpx
commande=("$cli" origine piege.gpx --index 1)
statut=1
cat > attendu/erreurs <<FIN
Impossible de creer le fichierpiege_DEP_\\x1b[2J\\u202eexe.gpx

Le nom du point contient le caractère invisible U+001B, qu'un nom de fichier ne peut pas contenir.
FIN
