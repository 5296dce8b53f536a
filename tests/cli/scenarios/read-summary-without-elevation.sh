# A track whose points have no elevation that reads as a number: the distance, and why the
# other figures are missing.
cat > sans-altitude.gpx <<'FIN'
<gpx><trk><trkseg>
<trkpt lat="45.1" lon="5.7"/>
<trkpt lat="45.1" lon="5.701"><ele>n/a</ele></trkpt>
</trkseg></trk></gpx>
FIN
commande=("$cli" lire sans-altitude.gpx --resume)
cat > attendu/sortie <<'FIN'
2 points
Distance : 78 m
Pas d'altitude dans cette trace
FIN
