# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves a folder on 127.0.0.1 as a static web server set up for the lab does (docs/hosting.md):
with the types of WebAssembly and of the web app manifest, with the precompressed copy NAME.br or
NAME.gz of a file sent instead of NAME to a browser that accepts brotli or gzip, and with the
files whose names carry a digest of their contents kept by browsers for a year while every other
file is asked for again on each visit; with --no-cache-control it says nothing of
caching, as many servers do, and leaves browsers to keep files as they see fit.
Usage: serve-web.py <folder> <port> [--no-cache-control] (port 0 for any free one; the address is
printed)"""
import functools
import http.server
import os
import re
import sys

# The files named NAME-DIGEST.EXT: the program, the language packs, the page's scripts, style and
# icons, and the SCORM package the teacher's page makes packages of, whose digest changes whenever
# their contents do.
VERSIONED = re.compile(r"-[0-9a-f]{16}\.(js|wasm|rcc|css|png|zip)$")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def accepted_encodings(self):
        return {part.split(";")[0].strip()
                for part in self.headers.get("Accept-Encoding", "").split(",")}

    cache_control = True

    def end_headers(self):
        path = self.path.split("?")[0]
        if self.cache_control:
            self.send_header("Cache-Control", "public, max-age=31536000, immutable"
                             if VERSIONED.search(path) else "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            return super().send_head()
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            if encoding in self.accepted_encodings() and os.path.isfile(path + suffix):
                break
        else:
            return super().send_head()
        body = open(path + suffix, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return body

    def log_message(self, format, *args):
        pass


folder, port = sys.argv[1], int(sys.argv[2])
Handler.cache_control = "--no-cache-control" not in sys.argv[3:]
server = http.server.ThreadingHTTPServer(
    ("127.0.0.1", port), functools.partial(Handler, directory=folder))
print(f"Serving {folder} at http://127.0.0.1:{server.server_address[1]}/", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
