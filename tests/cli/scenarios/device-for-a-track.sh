# A device is refused before anything is read.
commande=("$cli" lire /dev/zero)
statut=1
cat > attendu/erreurs <<FIN
Impossible d'ouvrir le fichier/dev/zero

Ce n'est pas un fichier ordinaire (un périphérique ou un tube, par exemple).
FIN
