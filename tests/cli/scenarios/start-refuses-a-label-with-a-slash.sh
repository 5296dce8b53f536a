# A label that would send the file into another folder is refused, and the message names the
# character.
printf '<trkpt lat="1" lon="2"><name>Col/Nord</name></trkpt>\n' > col.gpx
commande=("$cli" origine col.gpx --point Col/Nord)
statut=1
cat > attendu/erreurs <<FIN
Impossible de creer le fichiercol_DEP_Col/Nord.gpx

Le nom du point contient « / », qu'un nom de fichier ne peut pas contenir.
FIN
