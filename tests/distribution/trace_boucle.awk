# A loop track of 181 points around Grenoble, with elevations and times, for the checks of the
# window: awk -v nom="Tour é 東京" -f trace_boucle.awk
BEGIN {
    n = 180
    pi = atan2(0, -1)
    print "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    print "<gpx version=\"1.1\" creator=\"vireloup\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
    printf "  <trk><name>%s</name><trkseg>\n", nom
    # The last point is the first again: a loop.
    for (i = 0; i <= n; i++) {
        a = 2 * pi * i / n
        secondes = 8 * 3600 + 12 * i
        printf "    <trkpt lat=\"%.6f\" lon=\"%.6f\"><ele>%.1f</ele>" \
               "<time>2024-06-01T%02d:%02d:%02dZ</time></trkpt>\n",
               45.19 + 0.03 * sin(a) + 0.008 * sin(3 * a), 5.72 + 0.045 * cos(a),
               400 + 180 * sin(a) + 40 * sin(5 * a),
               int(secondes / 3600), int(secondes / 60) % 60, secondes % 60
    }
    print "  </trkseg></trk>"
    print "</gpx>"
}
