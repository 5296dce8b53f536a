#!/usr/bin/env bash
# Gathers the program's French texts into a template (xgettext) and brings every catalogue of
# po/ up to date with it (msgmerge): new texts come in untranslated, changed ones fuzzy, for a
# translator to finish. With a language's name, starts its catalogue instead.
#   scripts/textes.sh [MODELE.pot]        # the template only, by default in a temporary file
#   scripts/textes.sh --maj               # po/*.po updated
#   scripts/textes.sh --nouvelle LANGUE   # po/LANGUE.po started
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)

# The template of the texts found in the sources, in MODELE.
extrais() {
    (cd "$racine" &&
        find langue track geometrie rewrite cli carte vue windows -name '*.cpp' -o -name '*.h' |
        LC_ALL=C sort |
        xgettext --files-from=- --from-code=UTF-8 --language=C++ --no-wrap --sort-by-file --add-location=file \
            --keyword= --keyword=traduit --keyword=traduitSelon:1c,2 \
            --keyword=texteTraduit --keyword=texteTraduitSelon:1c,2 \
            --qt --flag=texteTraduit:1:qt-format --flag=texteTraduitSelon:2:qt-format \
            --package-name=Vireloup --msgid-bugs-address=vireloup@localhost \
            --output="$1")
}

case "${1:-}" in
    --maj)
        modele=$(mktemp --suffix=.pot)
        trap 'rm -f "$modele"' EXIT
        extrais "$modele"
        for po in "$racine"/po/*.po; do
            msgmerge --quiet --update --backup=none --no-wrap --no-fuzzy-matching --add-location=file "$po" "$modele"
            # A text the program no longer has goes: its old translation stays in git.
            msgattrib --no-obsolete --no-wrap --add-location=file --output-file="$po" "$po"
        done
        ;;
    --nouvelle)
        modele=$(mktemp --suffix=.pot)
        trap 'rm -f "$modele"' EXIT
        extrais "$modele"
        msginit --no-translator --no-wrap --locale="$2" --input="$modele" \
            --output-file="$racine/po/$2.po"
        ;;
    *)
        extrais "${1:-/dev/stdout}"
        ;;
esac
