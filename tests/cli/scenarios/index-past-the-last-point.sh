# An index past the last point.
commande=("$cli" origine trois-points.gpx --index 4)
statut=1
cat > attendu/erreurs <<FIN
La trace ne compte que 3 points
FIN
