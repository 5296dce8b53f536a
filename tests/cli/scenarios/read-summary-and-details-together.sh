# The figures and the points' details are two different answers: asking both is a usage error.
commande=("$cli" lire trois-points.gpx --details --resume)
statut=2
cat > attendu/erreurs <<FIN
vireloup-cli : --details et --resume ne vont pas ensemble
$usage
FIN
