# Every form left out, an OsmAnd route and a comment block whole; a turn's waypoint that stands
# on no ride stays.
cp "$donnees"/indications/l-rond-point.gpx .
commande=("$cli" inverser l-rond-point.gpx --indications supprimer)
cat > attendu/sortie <<'FIN'
Le fichier l-rond-point_INV.gpx a été généré avec succes
FIN
cat > attendu/erreurs <<'FIN'
8 indications de direction supprimées
FIN
fichiers=(l-rond-point_INV.gpx "$donnees"/attendu/indications/l-rond-point_INV.gpx)
