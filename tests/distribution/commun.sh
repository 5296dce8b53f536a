# What the checks of the Windows programs under wine share, sourced by each: a scratch folder
# `travail` and the `processus` started, both gone when the check ends, and the count of
# failures `echecs`, which the check exits with.
wine=/usr/lib/wine/wine64
travail=$(mktemp -d)
processus=()
fin() {
    for pid in "${processus[@]}"; do
        kill "$pid" 2>/dev/null
    done
    rm -rf "$travail"
}
trap fin EXIT
echecs=0
echoue() {
    echo "FAIL $*"
    echecs=$((echecs + 1))
}

# Waits at most `secondes` for the command to succeed.
attends() {
    local secondes=$1
    shift
    for _ in $(seq $((secondes * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Serves the tile $travail/tuile.png, of the colour `couleurTuile`, on the loopback; the paths
# asked for go to $travail/requetes, and `sourceTuiles` is the settings' line of the source.
couleurTuile='#d9ecc8'
lanceServeurTuiles() {
    convert -size 256x256 "xc:$couleurTuile" -fill none -stroke '#8fb37b' -strokewidth 2 \
        -draw 'rectangle 0,0 255,255' -draw 'line 0,128 255,128' -draw 'line 128,0 128,255' \
        "$travail/tuile.png"
    python3 "$(dirname "${BASH_SOURCE[0]}")/../../scripts/serveur-tuiles.py" \
        "$travail/tuile.png" >"$travail/port" 2>"$travail/requetes" &
    processus+=($!)
    attends 5 test -s "$travail/port"
    sourceTuiles="source=http://127.0.0.1:$(cat "$travail/port")/{z}/{x}/{y}.png"
}

# The Unix path of a folder that Windows names by the variable `variable` (APPDATA...).
dossierWindows() {
    "$wine" winepath -u "$("$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')" 2>/dev/null
}
