# An empty name names no waypoint: not even one without a name, right beside the track.
cat > sans-nom.gpx <<'GPX'
<gpx>
<wpt lat="45.1000" lon="5.7300"/>
<trk><trkseg>
<trkpt lat="45.1000" lon="5.7000"/>
<trkpt lat="45.1000" lon="5.7300"/>
<trkpt lat="45.1001" lon="5.7000"/>
</trkseg></trk>
</gpx>
GPX
commande=("$cli" origine sans-nom.gpx --waypoint "")
statut=2
cat > attendu/erreurs <<FIN
vireloup-cli : --waypoint attend un nom
$usage
FIN
