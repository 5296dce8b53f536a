# Past a file size limit the write fails cleanly: a message that says why, no file.
{
    echo '<gpx><trk><trkseg>'
    for i in $(seq 1 200); do echo "<trkpt lat=\"45.$i\" lon=\"5.$i\"><ele>$i</ele></trkpt>"; done
    echo '</trkseg></trk></gpx>'
} > grande.gpx
commande=(sh -c 'ulimit -f 4 && exec "$1" inverser grande.gpx' sh "$cli")
statut=1
cat > attendu/erreurs <<FIN
Impossible de creer le fichiergrande_INV.gpx

Le fichier dépasse la taille permise.
FIN
