# A file that cannot be read does not stop the others.
commande=("$cli" inverser trois-points.gpx absent.gpx un-point-lf.gpx)
statut=1
cat > attendu/sortie <<'FIN'
Le fichier trois-points_INV.gpx a été généré avec succes
Le fichier un-point-lf_INV.gpx a été généré avec succes
FIN
cat > attendu/erreurs <<FIN
Impossible d'ouvrir le fichierabsent.gpx

Le fichier n'existe pas.
FIN
fichiers=(trois-points_INV.gpx "$donnees"/attendu/heures-recalculees/trois-points_INV.gpx
          un-point-lf_INV.gpx "$donnees"/attendu/un-point-lf_INV.gpx)
