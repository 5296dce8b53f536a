#!/usr/bin/env bash
# Every catalogue given is valid and complete: msgfmt's own checks pass (the header, and each
# translation's format directives against its source's), no entry is fuzzy or untranslated,
# and each text the sources hold (TEMPLATE.pot, from scripts/textes.sh) has its translation.
#   catalogues.sh TEMPLATE.pot CATALOGUE.po...
set -uo pipefail
modele=$1
shift
echecs=0
for po in "$@"; do
    if ! statistiques=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
        echo "FAIL $po: $statistiques"
        echecs=1
    elif grep -Eq "fuzzy|untranslated" <<<"$statistiques"; then
        echo "FAIL $po is not finished: $statistiques"
        echecs=1
    fi
    if ! manques=$(LC_ALL=C msgcmp "$po" "$modele" 2>&1); then
        echo "FAIL $po lacks texts of the program:"
        echo "$manques"
        echecs=1
    fi
    # A text the program no longer has: msgmerge turns it into an obsolete entry (#~).
    if grep -q '^#~' "$po"; then
        echo "FAIL $po holds texts the program no longer has (#~)"
        echecs=1
    fi
done
exit $echecs
