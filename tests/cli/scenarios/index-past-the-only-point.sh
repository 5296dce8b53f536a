# An index past the only point of a track: its count said in the singular.
commande=("$cli" origine un-point-lf.gpx --index 2)
statut=1
cat > attendu/erreurs <<FIN
La trace ne compte qu'un point
FIN
