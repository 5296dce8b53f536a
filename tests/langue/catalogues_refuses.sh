#!/usr/bin/env bash
# The check of the catalogues (catalogues.sh) passes a finished catalogue and refuses each fault
# a translator can leave in one. Usage: catalogues_refuses.sh CATALOGUES_SH
set -uo pipefail
verifie=$(realpath "$1")
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cd "$dossier" || exit 1

entete='msgid ""
msgstr ""
"Project-Id-Version: Vireloup\n"
"PO-Revision-Date: 2027-01-01 00:00+0000\n"
"Last-Translator: Vireloup <vireloup@localhost>\n"
"Language-Team: English\n"
"Language: en\n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
'
{
    echo "$entete"
    printf '#, c-format\nmsgid "%%s est à %%s de la trace"\nmsgstr ""\n\n'
    printf 'msgid "Inverser l'"'"'ordre des points"\nmsgstr ""\n'
} > modele.pot
{
    echo "$entete"
    printf '#, c-format\nmsgid "%%s est à %%s de la trace"\nmsgstr "%%s is %%s from the track"\n\n'
    printf 'msgid "Inverser l'"'"'ordre des points"\nmsgstr "Reverse the track"\n'
} > bon.po

# Each fault, as a change of the finished catalogue.
declare -A fautes=(
    [untranslated]='s/^msgstr "Reverse the track"/msgstr ""/'
    [fuzzy]='0,/^#, c-format/s//#, fuzzy, c-format/'
    [missing-directive]='s/msgstr "%s is %s from/msgstr "%s is far from/'
    [wrong-directive]='s/msgstr "%s is %s from/msgstr "%s is %d from/'
    [missing-text]='/^msgid "Inverser/,$d'
    [obsolete-text]='$a\\n#~ msgid "Ancien"\n#~ msgstr "Old"'
    [line-end]='s/msgstr "Reverse the track"/msgstr "Reverse the track\\n"/'
)
echecs=0
if ! "$verifie" modele.pot bon.po > sortie 2>&1; then
    echo "FAIL a finished catalogue is refused:"
    cat sortie
    echecs=1
fi
for faute in "${!fautes[@]}"; do
    sed "${fautes[$faute]}" bon.po > "$faute.po"
    if cmp -s bon.po "$faute.po"; then
        echo "FAIL the fault $faute changed nothing"
        echecs=1
    elif "$verifie" modele.pot "$faute.po" > sortie 2>&1; then
        echo "FAIL a catalogue with the fault $faute passes"
        echecs=1
    fi
done
exit $echecs
