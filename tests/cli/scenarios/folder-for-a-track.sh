# A folder is not a track.
commande=("$cli" origine . --index 1)
statut=1
cat > attendu/erreurs <<FIN
Impossible d'ouvrir le fichier.

C'est un dossier, pas un fichier.
FIN
