# The comment block goes whole; the comments beside it stay.
cp "$donnees"/indications/z-commentaire.gpx .
commande=("$cli" origine z-commentaire.gpx --index 4 --indications supprimer)
cat > attendu/sortie <<'FIN'
Le fichier z-commentaire_DEP_4.gpx a été généré avec succes
FIN
cat > attendu/erreurs <<'FIN'
Attention : cette trace n'est pas une boucle (départ et arrivée à 667 m).
2 indications de direction supprimées
FIN
fichiers=(z-commentaire_DEP_4.gpx "$donnees"/attendu/indications/z-commentaire_DEP_4.gpx)
