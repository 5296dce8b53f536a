# With --details, the coordinates as written and the distance along the track.
commande=("$cli" lire --details trois-points.gpx)
cat > attendu/sortie <<'FIN'
3 points
1	1	45.1000	5.7000	0 m
2	Col	45.2000	5.8000	13607 m
3	3	45.3000	5.9000	27205 m
FIN
