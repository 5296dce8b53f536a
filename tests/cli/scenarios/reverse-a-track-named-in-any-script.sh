# A name in any script, with blanks and a character beyond 16 bits, reaches the file and names
# its output.
cp trois-points.gpx "Tour é 東京 🚲.gpx"
commande=("$cli" inverser "Tour é 東京 🚲.gpx" --heures garder)
cat > attendu/sortie <<'FIN'
Le fichier Tour é 東京 🚲_INV.gpx a été généré avec succes
FIN
fichiers=("Tour é 東京 🚲_INV.gpx" "$donnees"/attendu/trois-points_INV.gpx)
