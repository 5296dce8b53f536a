#!/usr/bin/env bash
# The installed files and the Debian package, checked without installing anything into the
# system. Usage: test_installation.sh BUILD_FOLDER (installation | paquet)
set -uo pipefail
build=$(realpath "$1")
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
echecs=0

echoue() {
    echo "FAIL $*"
    echecs=$((echecs + 1))
}

fichiers=(bin/vireloup bin/vireloup-cli share/applications/vireloup.desktop
          share/metainfo/io.github.vireloup.Vireloup.metainfo.xml
          share/icons/hicolor/scalable/apps/vireloup.svg share/man/man1/vireloup-cli.1
          share/man/fr/man1/vireloup-cli.1)

case "$2" in
installation)
    cmake --install "$build" --prefix "$dossier/prefixe" > /dev/null || echoue "cmake --install"
    for fichier in "${fichiers[@]}"; do
        [ -f "$dossier/prefixe/$fichier" ] || echoue "not installed: $fichier"
    done
    entree="$dossier/prefixe/share/applications/vireloup.desktop"
    sortie=$(desktop-file-validate "$entree" 2>&1) || echoue "desktop-file-validate: $sortie"
    [ -z "$sortie" ] || echoue "desktop-file-validate warns: $sortie"
    grep -qx 'Exec=vireloup %f' "$entree" || echoue "Exec"
    grep -qx 'MimeType=application/gpx+xml;' "$entree" || echoue "MimeType"
    for programme in vireloup vireloup-cli; do
        [ "$("$dossier/prefixe/bin/$programme" --version)" = "$programme 0.6" ] ||
            echoue "$programme --version"
    done
    # The English page where man looks first, the French one where a French desktop's man does.
    grep -qx '\.SH NAME' "$dossier/prefixe/share/man/man1/vireloup-cli.1" ||
        echoue "English man page"
    grep -qx '\.SH NOM' "$dossier/prefixe/share/man/fr/man1/vireloup-cli.1" ||
        echoue "French man page"
    ;;
paquet)
    if ! command -v dpkg-shlibdeps > /dev/null || ! command -v dpkg-deb > /dev/null; then
        echo "no dpkg-shlibdeps here: the package cannot be built"
        exit 77
    fi
    (cd "$build" && cpack -G DEB -B "$dossier" > "$dossier/cpack.log" 2>&1) ||
        { cat "$dossier/cpack.log"; echoue "cpack"; }
    paquet=$(ls "$dossier"/vireloup_*.deb 2> /dev/null | head -1)
    [ -n "$paquet" ] || { echoue "no package"; exit 1; }
    [ "$(dpkg-deb --field "$paquet" Package)" = vireloup ] || echoue "Package"
    [ "$(dpkg-deb --field "$paquet" Version)" = 0.6 ] || echoue "Version"
    dependances=$(dpkg-deb --field "$paquet" Depends)
    for bibliotheque in libc6 libstdc++6 libqt6core6 libqt6widgets6; do
        grep -q "$bibliotheque" <<< "$dependances" ||
            echoue "Depends lacks $bibliotheque: $dependances"
    done
    contenu=$(dpkg-deb --contents "$paquet")
    for fichier in "${fichiers[@]}"; do
        grep -q "\./usr/$fichier\$" <<< "$contenu" || echoue "not in the package: $fichier"
    done
    ;;
*)
    echo "usage: $0 BUILD_FOLDER (installation | paquet)"
    exit 2
    ;;
esac
exit $((echecs > 0))
