#!/usr/bin/env bash
# The window of the portable copy for Windows under wine, as a user meets it: started on a
# track whose name has an accent and Japanese characters, over map tiles served from the
# loopback, in Xvfb with a window manager. It must draw the map and the track, keep its
# settings beside the program, and write with "Exécuter l'action" the same bytes as
# vireloup-cli.exe writes for the same action. The screenshots are left in SHOTS.
# Usage: fenetre_wine.sh PORTABLE_FOLDER SHOTS   (WINEPREFIX set, its prefix made)
set -uo pipefail
ici=$(dirname "$(realpath "$0")")
portableLivre=$(realpath "$1")
captures=$2
source "$ici/commun.sh"
mkdir -p "$captures"

# A copy, so that its settings file stays out of the portable copy that is shipped.
cp -r "$portableLivre" "$travail/portable"
portable=$travail/portable
mkdir "$travail/traces"
nom="Tour é 東京"
trace="$travail/traces/$nom.gpx"
awk -v nom="$nom" -f "$ici/trace_boucle.awk" >"$trace"

# Tiles of a colour of their own, whose share of the screenshot tells that the map is drawn.
lanceServeurTuiles
printf '[CARTE]\nactive=1\n%s\n' "$sourceTuiles" >"$portable/vireloup.ini"

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$travail/ecran" 2>/dev/null &
processus+=($!)
attends 5 test -s "$travail/ecran"
export DISPLAY=:$(cat "$travail/ecran")
openbox >/dev/null 2>&1 &
processus+=($!)

# A wine session of the prefix that began without this display (wineboot) would keep its
# desktop, where no window shows: it must end first.
timeout 60 /usr/lib/wine/wineserver -w
# Given as Explorer gives it, a Windows path.
cheminWindows=$("$wine" winepath -w "$trace" 2>/dev/null)
"$wine" "$portable/vireloup.exe" "$cheminWindows" >/dev/null 2>&1 &
processus+=($!)
# The first start in a new prefix takes about 30 s; the read and the tiles follow. A search
# can fail on a window that goes meanwhile: it is asked again.
trouvee() { fenetre=$(xdotool search --name '^Vireloup' 2>/dev/null | head -1) && [ -n "$fenetre" ]; }
if ! attends 180 trouvee; then
    echoue "no window within 180 s"
    exit 1
fi
lue() { [ -s "$travail/requetes" ] && ! xdotool search --name '^Patience' >/dev/null 2>&1; }
attends 30 lue
sleep 3
import -window root "$captures/fenetre.png"

# The map: tiles asked for and drawn over a good part of the view.
[ -s "$travail/requetes" ] || echoue "no tile asked for"
part=$(convert "$captures/fenetre.png" -fill black +opaque "$couleurTuile" \
    -fill white -opaque "$couleurTuile" -format '%[fx:mean]' info:)
awk -v p="$part" 'BEGIN { exit !(p > 0.1) }' || echoue "the map covers $part of the screen"
# The settings beside the program, the name in UTF-8 as Windows gave it in UTF-16 and writes
# it, each "\" doubled as the settings file writes it.
grep -qxF "dernier=${cheminWindows//\\/\\\\}" "$portable/vireloup.ini" ||
    echoue "settings beside the program: $(cat "$portable/vireloup.ini")"

# Step 5: a new start at the first point, the window's default for a track just read. The
# button is reached from the file field, which has the focus as the window starts and keeps it
# through the read, as the keyboard reaches it (field, "Ouvrir ...", "Exécuter l'action"):
# no place in the window is clicked, for wherever the steps lie a click beside a control opens
# the file dialog.
xdotool key --window "$fenetre" Tab Tab Return
boite() { [ -n "$(xdotool search --name '^Information$' 2>/dev/null)" ]; }
if ! attends 60 boite; then
    echoue "no information box after the action"
fi
sleep 1
import -window root "$captures/resultat.png"
ecrit="$travail/traces/${nom}_DEP_1.gpx"
if [ -f "$ecrit" ]; then
    cp "$trace" "$travail/copie.gpx"
    (cd "$travail" && "$wine" "$portable/vireloup-cli.exe" origine copie.gpx --index 1 \
        >/dev/null 2>&1)
    cmp -s "$ecrit" "$travail/copie_DEP_1.gpx" ||
        echoue "the window and vireloup-cli.exe wrote different files"
else
    echoue "not written: $ecrit ($(ls "$travail/traces"))"
fi
exit $echecs
