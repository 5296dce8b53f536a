# Only the three choices are taken.
commande=("$cli" inverser trois-points.gpx --heures oui)
statut=2
cat > attendu/erreurs <<FIN
vireloup-cli : --heures attend supprimer, recalculer ou garder
$usage
FIN
