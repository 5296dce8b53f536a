# A label that no point bears.
commande=("$cli" origine trois-points.gpx --point Sommet)
statut=1
cat > attendu/erreurs <<FIN
Aucun point ne porte le nom Sommet
FIN
