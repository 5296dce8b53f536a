# The version.
commande=("$cli" --version)
cat > attendu/sortie <<'FIN'
vireloup-cli 0.6
FIN
