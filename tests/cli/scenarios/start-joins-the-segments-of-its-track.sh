# A start in the first of two tracks joins that track's two segments, and says so; the second
# track's segment is none of them.
cp "$donnees"/deux-traces.gpx .
commande=("$cli" origine deux-traces.gpx --index 2 --garder-time)
cat > attendu/sortie <<'FIN'
Le fichier deux-traces_DEP_2.gpx a été généré avec succes
FIN
cat > attendu/erreurs <<'FIN'
Note : 2 segments réunis en un seul
FIN
fichiers=(deux-traces_DEP_2.gpx "$donnees"/attendu/deux-traces_DEP_2.gpx)
