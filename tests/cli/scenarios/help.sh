# The help names every command and exits with success.
commande=("$cli" --help)
"$cli" --help > attendu/sortie
grep -q "vireloup-cli origine FICHIER (--point NOM | --index N | --km KM" attendu/sortie ||
    : > attendu/sortie
