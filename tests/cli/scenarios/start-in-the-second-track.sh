# A start in the second of two tracks: that track is turned round, the first written as it was.
# Each track is a loop though the file's first and last points are 110 km apart, and the second
# has one segment: neither warning nor note.
cp "$donnees"/deux-traces.gpx .
commande=("$cli" origine deux-traces.gpx --index 6)
cat > attendu/sortie <<'FIN'
Le fichier deux-traces_DEP_Col.gpx a été généré avec succes
FIN
fichiers=(deux-traces_DEP_Col.gpx "$donnees"/attendu/deux-traces_DEP_Col.gpx)
