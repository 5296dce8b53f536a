# With --resume, the figures of the file the reversal would write, climbing and descending
# measured in its order, in place of writing it.
commande=("$cli" inverser trois-points.gpx --resume)
cat > attendu/sortie <<'FIN'
3 points
Distance : 27,2 km
D+ : 15 m
D− : 20 m
Altitude : 211 à 230 m
Dans l'autre sens : D+ 20 m — D− 15 m
FIN
