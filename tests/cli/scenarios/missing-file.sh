# A missing file.
commande=("$cli" origine absent.gpx --index 1)
statut=1
cat > attendu/erreurs <<FIN
Impossible d'ouvrir le fichierabsent.gpx

Le fichier n'existe pas.
FIN
