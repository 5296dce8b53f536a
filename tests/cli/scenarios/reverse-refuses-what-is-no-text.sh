# A tar archive, a compressed track and tracks in UTF-16 and UTF-32, each named .gpx: each is
# refused with what it is, and nothing is written.
tar -cf archive.gpx trois-points.gpx
gzip -c trois-points.gpx > compresse.gpx
iconv -f UTF-8 -t UTF-16 trois-points.gpx > utf16.gpx
iconv -f UTF-8 -t UTF-32BE trois-points.gpx > utf32.gpx
commande=("$cli" inverser archive.gpx compresse.gpx utf16.gpx utf32.gpx)
statut=1
cat > attendu/erreurs <<FIN
Impossible d'ouvrir le fichierarchive.gpx

Ce n'est pas un fichier texte (une archive ou une image, par exemple) : il contient des octets nuls.
Impossible d'ouvrir le fichiercompresse.gpx

Le fichier est compressé : décompressez-le d'abord, puis lisez le fichier GPX qu'il contient.
Impossible d'ouvrir le fichierutf16.gpx

Le fichier est écrit en UTF-16 : enregistrez-le en UTF-8 pour le lire.
Impossible d'ouvrir le fichierutf32.gpx

Le fichier est écrit en UTF-32 : enregistrez-le en UTF-8 pour le lire.
FIN
