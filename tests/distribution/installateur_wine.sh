#!/usr/bin/env bash
# The Windows installer under wine: installed silently, Vireloup must be in Program Files with
# its Start menu entry and "Ouvrir avec Vireloup" for GPX files; the installed copy keeps its
# settings in %APPDATA%\Vireloup and its tiles in %LOCALAPPDATA%\Vireloup\tuiles, nothing
# beside the program; the uninstaller takes all of it away again.
# Usage: installateur_wine.sh SETUP.exe QT_PLUGINS_FOLDER   (WINEPREFIX set, its prefix made)
set -uo pipefail
ici=$(dirname "$(realpath "$0")")
installateur=$(realpath "$1")
plugins=$(realpath "$2")
source "$ici/commun.sh"

"$wine" "$installateur" /S >/dev/null 2>&1 || echoue "the installer failed"
installe=$(dossierWindows ProgramW6432)/Vireloup
menu=$(dossierWindows ProgramData)/Microsoft/Windows/Start\ Menu/Programs/Vireloup.lnk
for fichier in vireloup.exe vireloup-cli.exe desinstaller.exe Qt6Widgets.dll \
    platforms/qwindows.dll; do
    [ -f "$installe/$fichier" ] || echoue "not installed: $fichier"
done
[ -f "$menu" ] || echoue "no Start menu entry"
cle='HKLM\Software\Classes\SystemFileAssociations\.gpx\shell\Vireloup'
"$wine" reg query "$cle" 2>/dev/null | grep -q 'Ouvrir avec Vireloup' ||
    echoue "no \"Ouvrir avec Vireloup\" for .gpx"
"$wine" reg query "$cle\\command" 2>/dev/null | grep -qF 'Vireloup\vireloup.exe" "%1"' ||
    echoue "the command of \"Ouvrir avec Vireloup\""

# The installed copy started on a track as "Ouvrir avec Vireloup" starts it, drawn off screen.
reglages=$(dossierWindows APPDATA)/Vireloup
tuiles=$(dossierWindows LOCALAPPDATA)/Vireloup/tuiles
rm -rf "$reglages" "$(dirname "$tuiles")"
lanceServeurTuiles
mkdir -p "$reglages"
printf '[CARTE]\nactive=1\n%s\n' "$sourceTuiles" >"$reglages/vireloup.ini"
awk -v nom=tour -f "$ici/trace_boucle.awk" >"$travail/tour.gpx"
QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORM_PLUGIN_PATH=$("$wine" winepath -w "$plugins/platforms") \
    "$wine" "$installe/vireloup.exe" "$("$wine" winepath -w "$travail/tour.gpx")" \
    >/dev/null 2>&1 &
processus+=($!)
ecrit() { grep -q '^dernier=.*tour\.gpx$' "$reglages/vireloup.ini" 2>/dev/null; }
attends 120 ecrit || echoue "the settings in %APPDATA%\\Vireloup: $(cat "$reglages/vireloup.ini")"
gardees() { [ -n "$(ls -A "$tuiles" 2>/dev/null)" ]; }
attends 60 gardees || echoue "no tile kept in %LOCALAPPDATA%\\Vireloup\\tuiles"
kill "${processus[-1]}" 2>/dev/null
wait "${processus[-1]}" 2>/dev/null
[ ! -e "$installe/vireloup.ini" ] || echoue "settings left beside the installed program"

# The uninstaller copies itself out of the folder and ends there once the folder is gone.
"$wine" "$installe/desinstaller.exe" /S >/dev/null 2>&1
parti() { [ ! -e "$installe" ] && [ ! -e "$menu" ]; }
attends 60 parti || echoue "left after the uninstaller: $(find "$installe" "$menu" 2>&1 | head -5)"
if "$wine" reg query "$cle" >/dev/null 2>&1; then
    echoue "\"Ouvrir avec Vireloup\" left after the uninstaller"
fi
exit $echecs
