# With --resume, the track's figures in place of its points: the distance along the track, the
# climbing and descending through the 5 m dead band (19.5 m up, then 14.75 m down), the lowest
# and highest elevations, rounded to the metre, and the climbing the other way, which differs.
commande=("$cli" lire trois-points.gpx --resume)
cat > attendu/sortie <<'FIN'
3 points
Distance : 27,2 km
D+ : 20 m
D− : 15 m
Altitude : 211 à 230 m
Dans l'autre sens : D+ 15 m — D− 20 m
FIN
