# A position more than 1 km from every point, a typo in a coordinate most often, is refused
# with its distance.
commande=("$cli" origine trois-points.gpx --pres 45.1876,5.7245)
statut=1
cat > attendu/erreurs <<'FIN'
Le point le plus proche de 45.1876,5.7245 est à 6,1 km de la trace
FIN
