# Two outings, the first of two segments: only what is ridden is counted, neither the 110 km
# between the two tracks nor the way between the two segments, and no climb spans them. Each
# segment's climb is one: 60 m over 1.4 km, then 100 m.
cp "$donnees"/deux-traces.gpx .
commande=("$cli" lire deux-traces.gpx --resume)
cat > attendu/sortie <<'FIN'
8 points
Distance : 8,5 km
D+ : 160 m
D− : 138 m
Altitude : 200 à 1 100 m
Dans l'autre sens : D+ 138 m — D− 160 m
Montée km 0,0 : 1,4 km à 4,4 % (+60 m)
Montée km 3,6 : 1,4 km à 7,4 % (+100 m)
FIN
cat > attendu/erreurs <<'FIN'
Note : 2 segments réunis en un seul
FIN
