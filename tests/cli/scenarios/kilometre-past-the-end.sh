# A distance beyond the track's end (27,2 km, its last point's own distance shown so).
commande=("$cli" origine trois-points.gpx --km 27.3)
statut=1
cat > attendu/erreurs <<'FIN'
La trace ne mesure que 27,2 km
FIN
