# The other way in the second of two tracks: that track alone is turned round, the first one
# written as it was, times included.
cp "$donnees"/deux-traces.gpx .
commande=("$cli" origine deux-traces.gpx --index 6 --inverser)
cat > attendu/sortie <<'FIN'
Le fichier deux-traces_DEP_Col_INV.gpx a été généré avec succes
FIN
fichiers=(deux-traces_DEP_Col_INV.gpx "$donnees"/attendu/deux-traces_DEP_Col_INV.gpx)
