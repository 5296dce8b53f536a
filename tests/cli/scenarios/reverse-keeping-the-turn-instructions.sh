# Kept, the comment block is written as it was, and nothing says anything of it.
cp "$donnees"/indications/z-commentaire.gpx .
commande=("$cli" inverser z-commentaire.gpx --indications garder)
cat > attendu/sortie <<'FIN'
Le fichier z-commentaire_INV.gpx a été généré avec succes
FIN
fichiers=(z-commentaire_INV.gpx "$donnees"/attendu/indications/z-commentaire_INV.gpx)
