#!/usr/bin/env bash
# Runs one scenario of vireloup-cli in a fresh folder holding copies of the fixtures, then
# compares its exit status, its standard output and error, and the files it wrote with the
# expected ones, byte for byte. Usage: scenario.sh VIRELOUP_CLI DATA_FOLDER SCENARIO [LANGUE]
#
# In French (by default) the scenario's own expected outputs count; in another language
# (en, de), the program speaks it, its files and exit status stay the same, and its messages
# are those of LANGUE/NAME.sortie and LANGUE/NAME.erreurs beside the scenarios' folder where
# they differ from French.
#
# A scenario sets `commande` (the command line, "$cli" standing for the program) and
# `statut`, writes the expected outputs to attendu/sortie and attendu/erreurs, and may list in
# `fichiers` pairs of a file it must write and the file it must equal.
set -uo pipefail
cli=$(realpath "$1")
donnees=$(realpath "$2")
scenario=$(realpath "$3")
langue=${4:-fr}
# Whatever the environment of the test says: gettext's variables name the language alone.
export LANGUAGE=$langue LANG=C.UTF-8
unset LC_ALL LC_MESSAGES
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cd "$dossier" || exit 1
cp "$donnees"/trois-points.gpx "$donnees"/un-point-lf.gpx .
mkdir attendu
: > attendu/sortie
: > attendu/erreurs
statut=0
fichiers=()
usage=$'Voir vireloup-cli --help'
# shellcheck source=/dev/null
source "$scenario"
traductions=$(dirname "$scenario")/../$langue/$(basename "$scenario" .sh)
for flux in sortie erreurs; do
    if [ "$langue" != fr ] && [ -f "$traductions.$flux" ]; then
        cp "$traductions.$flux" "attendu/$flux"
    fi
done
avant=$(ls -A)

"${commande[@]}" > obtenu.sortie 2> obtenu.erreurs
code=$?
echecs=0
if [ "$code" != "$statut" ]; then
    echo "FAIL exit status $code, expected $statut"
    echecs=1
fi
for flux in sortie erreurs; do
    if ! cmp -s "attendu/$flux" "obtenu.$flux"; then
        echo "FAIL $flux differs:"
        diff "attendu/$flux" "obtenu.$flux"
        echecs=1
    fi
done
ecrits=()
for ((i = 0; i < ${#fichiers[@]}; i += 2)); do
    ecrits+=("${fichiers[i]}")
    if ! cmp -s "${fichiers[i]}" "${fichiers[i + 1]}"; then
        echo "FAIL ${fichiers[i]} differs from ${fichiers[i + 1]}"
        echecs=1
    fi
done
# Nothing else was written: no other output, no temporary file. A name a line, whatever blanks
# it holds.
attendus=$(printf '%s\n' "$avant" obtenu.sortie obtenu.erreurs "${ecrits[@]}" | sort -u)
if [ "$(ls -A | sort)" != "$attendus" ]; then
    echo "FAIL the folder holds: $(ls -A | tr '\n' ' ')"
    echecs=1
fi
exit $echecs
