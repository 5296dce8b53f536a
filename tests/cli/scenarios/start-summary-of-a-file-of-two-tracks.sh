# With --resume in a file of two outings: the figures are those of the loop written from the
# chosen point, and the count that of the whole file written, the other outing as it is and the
# chosen point twice.
cp "$donnees"/deux-traces.gpx .
commande=("$cli" origine deux-traces.gpx --index 6 --resume)
cat > attendu/sortie <<'FIN'
9 points
Distance : 4,9 km
D+ : 99 m
D− : 99 m
Altitude : 1 000 à 1 100 m
Montée km 3,6 : 1,4 km à 7,4 % (+100 m)
FIN
