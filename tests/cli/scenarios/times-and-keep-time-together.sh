# --garder-time is --heures garder: giving both is a usage error, even when they agree.
commande=("$cli" origine trois-points.gpx --index 1 --heures garder --garder-time)
statut=2
cat > attendu/erreurs <<FIN
vireloup-cli : --garder-time et --heures ne vont pas ensemble : --garder-time vaut --heures garder
$usage
FIN
