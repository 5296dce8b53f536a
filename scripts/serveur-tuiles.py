#!/usr/bin/env python3
"""A map tile server on the loopback for scripts/windows.sh: every GET gets the same PNG tile.

Usage: serveur-tuiles.py TILE.png -- prints the port it listens on, then each path asked for on
its error output.
"""
import http.server
import sys

TUILE = open(sys.argv[1], "rb").read()


class Tuiles(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "image/png")
        self.send_header("Content-Length", str(len(TUILE)))
        self.end_headers()
        self.wfile.write(TUILE)

    def log_message(self, format, *args):
        print(self.path, file=sys.stderr, flush=True)


serveur = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Tuiles)
print(serveur.server_address[1], flush=True)
serveur.serve_forever()
