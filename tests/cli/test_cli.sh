#!/usr/bin/env bash
# End-to-end runs of vireloup-cli: outputs, messages and exit codes.
# Usage: test_cli.sh VIRELOUP_CLI DATA_FOLDER
set -uo pipefail
cli=$(realpath "$1")
donnees=$(realpath "$2")
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cd "$dossier" || exit 1
cp "$donnees"/trois-points.gpx "$donnees"/un-point-lf.gpx .
echecs=0
usage=$'\nVoir vireloup-cli --help'

# attend NAME EXPECTED_STATUS EXPECTED_STDOUT EXPECTED_STDERR -- COMMAND...
attend() {
    local nom=$1 statut=$2 sortie=$3 erreurs=$4
    shift 5
    local obtenue obtenues code
    obtenue=$("$@" 2>erreurs.txt)
    code=$?
    obtenues=$(cat erreurs.txt)
    if [ "$code" != "$statut" ] || [ "$obtenue" != "$sortie" ] || [ "$obtenues" != "$erreurs" ]; then
        printf 'FAIL %s\n  status %s (expected %s)\n  stdout: %s\n  stderr: %s\n' \
            "$nom" "$code" "$statut" "$obtenue" "$obtenues"
        echecs=$((echecs + 1))
    fi
}

identique() {
    if ! cmp -s "$1" "$2"; then
        echo "FAIL $1 differs from $2"
        echecs=$((echecs + 1))
    fi
}

attend "lire" 0 $'3 points\n1\t1\n2\tCol\n3\t3' "" -- "$cli" lire trois-points.gpx

attend "inverser goes on after a file it cannot read" 1 \
    $'Le fichier trois-points_INV.gpx a été généré avec succes\nLe fichier un-point-lf_INV.gpx a été généré avec succes' \
    "Impossible d'ouvrir le fichierabsent.gpx"$'\n\n'"Le fichier n'existe pas." -- \
    "$cli" inverser trois-points.gpx absent.gpx un-point-lf.gpx
identique trois-points_INV.gpx "$donnees"/attendu/trois-points_INV.gpx
identique un-point-lf_INV.gpx "$donnees"/attendu/un-point-lf_INV.gpx

attend "origine by label keeping both" 0 "Le fichier trois-points_DEP_Col.gpx a été généré avec succes" "" -- \
    "$cli" origine --garder-time trois-points.gpx --point Col --garder-bounds
identique trois-points_DEP_Col.gpx "$donnees"/attendu/trois-points_DEP_Col.gpx

attend "origine by position" 0 "Le fichier trois-points_DEP_1.gpx a été généré avec succes" "" -- \
    "$cli" origine trois-points.gpx --index 1
identique trois-points_DEP_1.gpx "$donnees"/attendu/trois-points_DEP_1.gpx

attend "lire with details" 0 $'3 points\n1\t1\t45.1000\t5.7000\t0 m\n2\tCol\t45.2000\t5.8000\t13607 m\n3\t3\t45.3000\t5.9000\t27205 m' "" -- \
    "$cli" lire --details trois-points.gpx

rm trois-points_DEP_Col.gpx
attend "origine near a position" 0 $'point 2 (Col), à 11 m\nLe fichier trois-points_DEP_Col.gpx a été généré avec succes' "" -- \
    "$cli" origine trois-points.gpx --pres 45.2001,5.8 --garder-time --garder-bounds
identique trois-points_DEP_Col.gpx "$donnees"/attendu/trois-points_DEP_Col.gpx
for position in 45.2 45,2,5.8 "45.2;5.8" 91,5.8 45.2,-180.5 "45,2,5,8" ""; do
    attend "origine near a malformed position: $position" 2 "" \
        "vireloup-cli : --pres attend une position LAT,LON en degrés, avec un point décimal (latitude de -90 à 90, longitude de -180 à 180)$usage" -- \
        "$cli" origine trois-points.gpx --pres "$position"
done
printf '<trkpt lat="" lon="x"></trkpt>\n' > sans-position.gpx
attend "origine near a position on a track without positions" 1 "" "Aucun point de la trace n'a de position" -- \
    "$cli" origine sans-position.gpx --pres 45.2,5.8
rm sans-position.gpx

attend "origine past the last point" 1 "" "La trace ne compte que 3 points" -- \
    "$cli" origine trois-points.gpx --index 4
attend "origine with an unknown label" 1 "" "Aucun point ne porte le nom Sommet" -- \
    "$cli" origine trois-points.gpx --point Sommet
attend "origine on a folder" 1 "" "Impossible d'ouvrir le fichier."$'\n\n'"C'est un dossier, pas un fichier." -- \
    "$cli" origine . --index 1
attend "lire on a device" 1 "" "Impossible d'ouvrir le fichier/dev/zero"$'\n\n'"Ce n'est pas un fichier ordinaire (un périphérique ou un tube, par exemple)." -- \
    "$cli" lire /dev/zero
attend "origine on a missing file" 1 "" "Impossible d'ouvrir le fichierabsent.gpx"$'\n\n'"Le fichier n'existe pas." -- \
    "$cli" origine absent.gpx --index 1

attend "no command" 2 "" "vireloup-cli : une commande est attendue : lire, inverser ou origine$usage" -- "$cli"
attend "unknown command" 2 "" "vireloup-cli : commande inconnue : tourner$usage" -- "$cli" tourner x.gpx
attend "origine without a point" 2 "" \
    "vireloup-cli : origine attend un FICHIER et soit --point NOM, soit --index N, soit --pres LAT,LON$usage" -- \
    "$cli" origine trois-points.gpx
attend "origine with both" 2 "" \
    "vireloup-cli : origine attend un FICHIER et soit --point NOM, soit --index N, soit --pres LAT,LON$usage" -- \
    "$cli" origine trois-points.gpx --index 1 --point Col
attend "index zero" 2 "" "vireloup-cli : --index attend un nombre entier à partir de 1$usage" -- \
    "$cli" origine trois-points.gpx --index 0
attend "lire with two files" 2 "" "vireloup-cli : lire attend un seul FICHIER$usage" -- \
    "$cli" lire a.gpx b.gpx

# A crafted label cannot reach the terminal raw, nor go into a file name.
printf '<trkpt lat="1" lon="2"><name>\033[2J\342\200\256exe</name></trkpt>\n' > piege.gpx
attend "lire escapes labels" 0 $'1 points\n1\t\\x1b[2J\\u202eexe' "" -- "$cli" lire piege.gpx
attend "origine refuses a label with control characters" 1 "" \
    'Impossible de creer le fichierpiege_DEP_\x1b[2J\u202eexe.gpx' -- "$cli" origine piege.gpx --index 1
rm piege.gpx

attend "a failed write to the standard output is an error" 1 "" \
    "vireloup-cli : impossible d'écrire sur la sortie standard" -- \
    sh -c '"$1" lire trois-points.gpx > /dev/full' sh "$cli"

# Past a file size limit the write fails cleanly: a message, no file, no temporary file.
{
    echo '<gpx><trk><trkseg>'
    for i in $(seq 1 200); do echo "<trkpt lat=\"45.$i\" lon=\"5.$i\"><ele>$i</ele></trkpt>"; done
    echo '</trkseg></trk></gpx>'
} > grande.gpx
attend "a file size limit makes the write fail" 1 "" "Impossible de creer le fichiergrande_INV.gpx" -- \
    sh -c 'ulimit -f 4 && exec "$1" inverser grande.gpx' sh "$cli"
rm grande.gpx

"$cli" --help > aide.txt
if [ $? -ne 0 ] || ! grep -q "vireloup-cli origine FICHIER (--point NOM | --index N | --pres LAT,LON)" aide.txt; then
    echo "FAIL --help"
    echecs=$((echecs + 1))
fi

if [ -n "$(ls -A | grep -v -E '^(trois-points|un-point-lf)(_INV|_DEP_Col|_DEP_1)?\.gpx$|^(erreurs|aide)\.txt$')" ]; then
    echo "FAIL unexpected files: $(ls -A)"
    echecs=$((echecs + 1))
fi
exit $((echecs > 0))
