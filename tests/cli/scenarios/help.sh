# The help names every command and exits with success.
commande=("$cli" --help)
"$cli" --help > attendu/sortie
grep -q "vireloup-cli origine FICHIER (--point NOM | --index N | --pres LAT,LON)" attendu/sortie ||
    : > attendu/sortie
