# With --resume, the figures of the file a new start would write, in place of writing it: from
# the second point to the last, the straight line back to the first, and on to the second,
# 27.2 km more than the track as read, and the chosen point written twice.
commande=("$cli" origine trois-points.gpx --index 2 --resume)
cat > attendu/sortie <<'FIN'
4 points
Distance : 54,4 km
D+ : 15 m
D− : 15 m
Altitude : 211 à 230 m
Dans l'autre sens : D+ 20 m — D− 20 m
FIN
cat > attendu/erreurs <<'FIN'
Attention : cette trace n'est pas une boucle (départ et arrivée à 27,2 km).
FIN
