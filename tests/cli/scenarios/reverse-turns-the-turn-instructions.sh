# A route's Locus waypoints, reversed: each says the turn the other way, in the order of the new
# ride, with its distance and time to the next; the note says how many.
cp "$donnees"/indications/z-locus.gpx .
commande=("$cli" inverser z-locus.gpx)
cat > attendu/sortie <<'FIN'
Le fichier z-locus_INV.gpx a été généré avec succes
FIN
cat > attendu/erreurs <<'FIN'
2 indications de direction retournées
FIN
fichiers=(z-locus_INV.gpx "$donnees"/attendu/indications/z-locus_INV.gpx)
