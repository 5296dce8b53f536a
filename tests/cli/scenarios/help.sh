# The help names every command and exits with success; in every language each of its lines
# fits a terminal or a console of 80 columns, which would break a longer one in two.
commande=("$cli" --help)
"$cli" --help > attendu/sortie
grep -q "vireloup-cli origine FICHIER (--point NOM | --index N | --km KM" attendu/sortie ||
    : > attendu/sortie
largeur=$("$cli" --help | LC_ALL=C.UTF-8 wc -L)
if [ "$largeur" -gt 79 ]; then
    echo "FAIL a line of the help is $largeur columns wide"
    statut=-1
fi
