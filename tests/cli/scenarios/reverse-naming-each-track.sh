# Each track reversed says so in its name; the file's own name, in its metadata, stays.
cp "$donnees"/deux-traces.gpx .
commande=("$cli" inverser --nommer deux-traces.gpx)
cat > attendu/sortie <<'FIN'
Le fichier deux-traces_INV.gpx a été généré avec succes
FIN
fichiers=(deux-traces_INV.gpx "$donnees"/attendu/noms/deux-traces_INV.gpx)
