# A crafted label cannot reach the terminal raw: C0 and C1 controls (U+009B opens a control
# sequence, so does the byte 0x9B on a terminal that reads 8-bit text), direction overrides,
# line and paragraph separators. Other characters, those whose bytes hold 0x80 to 0x9F among
# them, pass unchanged.
{
    printf '<trkpt lat="1" lon="2"><name>\033[2J\342\200\256exe</name></trkpt>\n'
    printf '<trkpt lat="1" lon="2"><name>\302\2332J\302\200</name></trkpt>\n'
    printf '<trkpt lat="1" lon="2"><name>a\342\200\250b\342\200\251c</name></trkpt>\n'
    printf '<trkpt lat="1" lon="2"><name>\2332J \351t\351</name></trkpt>\n'
    printf '<trkpt lat="1" lon="2"><name>\303\251\342\202\254 \302\240\342\200\257</name></trkpt>\n'
} > piege.gpx
commande=("$cli" lire piege.gpx)
printf '5 points\n1\t\\x1b[2J\\u202eexe\n2\t\\u009b2J\\u0080\n3\ta\\u2028b\\u2029c\n' \
    > attendu/sortie
printf '4\t\\x9b2J \351t\351\n5\t\303\251\342\202\254 \302\240\342\200\257\n' >> attendu/sortie
