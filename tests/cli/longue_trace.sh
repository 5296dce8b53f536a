#!/usr/bin/env bash
# The actions on a track long enough to be written by two threads in many lots, each option
# of the times: every command succeeds and writes each point once (twice the new start). Under
# ThreadSanitizer this is the run that shows the threads' races, if any.
# Usage: longue_trace.sh VIRELOUP_CLI GENERE_TRACE POINTS
set -euo pipefail
cli=$(realpath "$1")
genere=$(realpath "$2")
points=$3
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cd "$dossier"
"$genere" longue.gpx "$points"
milieu=$((points / 2))
verifie() { # COMMAND... -- OUTPUT EXPECTED_POINTS
    local args=() sortie attendus
    while [ "$1" != -- ]; do args+=("$1"); shift; done
    sortie=$2 attendus=$3
    "$cli" "${args[@]}" > /dev/null
    local trouves
    trouves=$(grep -c '<trkpt ' "$sortie")
    if [ "$trouves" != "$attendus" ]; then
        echo "FAIL ${args[*]}: $trouves points in $sortie, expected $attendus"
        exit 1
    fi
    rm "$sortie"
}
verifie inverser longue.gpx -- longue_INV.gpx "$points"
verifie inverser longue.gpx --heures garder -- longue_INV.gpx "$points"
verifie origine longue.gpx --index "$milieu" -- "longue_DEP_$milieu.gpx" $((points + 1))
verifie origine longue.gpx --index "$milieu" --heures recalculer -- \
    "longue_DEP_$milieu.gpx" $((points + 1))
verifie origine longue.gpx --index "$milieu" --heures recalculer --inverser -- \
    "longue_DEP_${milieu}_INV.gpx" $((points + 1))
echo "the actions on $points points: OK"
