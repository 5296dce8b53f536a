# A new start the other way turns the turns, as a reversal does, in the order of its ride.
cp "$donnees"/indications/z-locus.gpx .
commande=("$cli" origine z-locus.gpx --index 4 --inverser)
cat > attendu/sortie <<'FIN'
Le fichier z-locus_DEP_4_INV.gpx a été généré avec succes
FIN
cat > attendu/erreurs <<'FIN'
Attention : cette trace n'est pas une boucle (départ et arrivée à 667 m).
2 indications de direction retournées
FIN
fichiers=(z-locus_DEP_4_INV.gpx "$donnees"/attendu/indications/z-locus_DEP_4_INV.gpx)
