# A track whose points have no position.
printf '<trkpt lat="" lon="x"></trkpt>\n' > sans-position.gpx
commande=("$cli" origine sans-position.gpx --pres 45.2,5.8)
statut=1
cat > attendu/erreurs <<FIN
Aucun point de la trace n'a de position
FIN
