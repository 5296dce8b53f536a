# The count, then each point's number and label.
commande=("$cli" lire trois-points.gpx)
cat > attendu/sortie <<'FIN'
3 points
1	1
2	Col
3	3
FIN
