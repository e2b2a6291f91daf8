#!/usr/bin/env python3
"""Serves the browser build on this machine: the page needs cross-origin isolation for its
threads, WebAssembly's MIME type, and gzip where the browser takes it."""
import argparse
import gzip
import http.server
import os
import socketserver

TYPES = {'.wasm': 'application/wasm', '.js': 'text/javascript', '.html': 'text/html',
         '.data': 'application/octet-stream'}


class Handler(http.server.SimpleHTTPRequestHandler):
    compressed = {}

    def end_headers(self):
        self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
        self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def do_GET(self):
        path = self.translate_path(self.path.split('?', 1)[0])
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        kind = TYPES.get(os.path.splitext(path)[1])
        if not kind or not os.path.isfile(path):
            return super().do_GET()
        body = self.body(path, 'gzip' in self.headers.get('Accept-Encoding', ''))
        self.send_response(200)
        self.send_header('Content-Type', kind)
        self.send_header('Content-Length', str(len(body[0])))
        if body[1]:
            self.send_header('Content-Encoding', 'gzip')
        self.end_headers()
        self.wfile.write(body[0])

    def body(self, path, gzipped):
        with open(path, 'rb') as f:
            raw = f.read()
        if not gzipped:
            return raw, False
        key = (path, os.path.getmtime(path))
        if key not in self.compressed:
            self.compressed[key] = gzip.compress(raw, 9)
        return self.compressed[key], True

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('folder')
    parser.add_argument('--port', type=int, default=8680)
    options = parser.parse_args()
    os.chdir(options.folder)
    socketserver.TCPServer.allow_reuse_address = True
    with socketserver.ThreadingTCPServer(('127.0.0.1', options.port), Handler) as server:
        print(f'Ember Trays is served at http://127.0.0.1:{server.server_address[1]}/', flush=True)
        server.serve_forever()


if __name__ == '__main__':
    main()
