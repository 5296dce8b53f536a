# An OsmAnd route beside the track, from a new start: its turns in the new order, its start and
# destination at the new start, the times and offsets of the ride written.
cp "$donnees"/indications/z-osmand.gpx .
commande=("$cli" origine z-osmand.gpx --index 4)
cat > attendu/sortie <<'FIN'
Le fichier z-osmand_DEP_4.gpx a été généré avec succes
FIN
cat > attendu/erreurs <<'FIN'
Attention : cette trace n'est pas une boucle (départ et arrivée à 667 m).
2 indications de direction recalculées
FIN
fichiers=(z-osmand_DEP_4.gpx "$donnees"/attendu/indications/z-osmand_DEP_4.gpx)
