#!/usr/bin/env python3
"""Serves the web page's folder as a real web server would, for trying the
page on this machine: the right content types (application/wasm for the
program), precompressed FILE.gz sent for FILE with Content-Encoding: gzip to
a browser that accepts it, and revalidation on every visit (no-cache, with
ETag), so that a new build is seen at once; the page's service worker keeps
it for offline use.

    scripts/serve-web.py [--bind ADDRESS] [--port PORT] FOLDER

Port 0 takes a free port; the first line printed names the address."""

import argparse
import hashlib
import http.server
import os
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}


class PageHandler(http.server.BaseHTTPRequestHandler):
    folder = "."
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        pass

    def do_HEAD(self):
        self.send(body=False)

    def do_GET(self):
        self.send(body=True)

    def send(self, body):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        parts = [part for part in path.split("/") if part not in ("", ".")]
        if ".." in parts or any(part.startswith(".") for part in parts):
            return self.fail(404)
        file = os.path.join(self.folder, *parts)
        if os.path.isdir(file):
            file = os.path.join(file, "index.html")
        if not os.path.isfile(file) or file.endswith(".gz"):
            return self.fail(404)
        accepts = self.headers.get("Accept-Encoding", "")
        gzip = "gzip" in [e.split(";")[0].strip() for e in accepts.split(",")] and os.path.isfile(file + ".gz")
        with open(file + ".gz" if gzip else file, "rb") as f:
            data = f.read()
        tag = '"%s%s"' % (hashlib.sha256(data).hexdigest()[:20], "-gz" if gzip else "")
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(file)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        self.send_header("Vary", "Accept-Encoding")
        if gzip:
            self.send_header("Content-Encoding", "gzip")
        self.end_headers()
        if body:
            self.wfile.write(data)

    def fail(self, code):
        self.send_response(code)
        self.send_header("Content-Length", "0")
        self.end_headers()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("folder")
    args = parser.parse_args()
    PageHandler.folder = os.path.abspath(args.folder)
    server = http.server.ThreadingHTTPServer((args.bind, args.port), PageHandler)
    print("http://%s:%d/" % (args.bind, server.server_address[1]), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
