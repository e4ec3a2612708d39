#!/usr/bin/env python3
"""A mailing list's sign-up server on loopback for the newsletter script: answers every POST to
/subscribe/post with 200 and appends "<path>\t<body>" to the record file. Prints its port, then
serves until it is stopped or LIFETIME seconds have passed.

    list-server.py RECORD_FILE [LIFETIME]
"""
import http.server
import sys
import threading


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length).decode("utf-8", "replace")
        with open(sys.argv[1], "a", encoding="utf-8") as record:
            record.write(f"{self.path}\t{body}\n")
        ok = self.path.startswith("/subscribe/post")
        self.send_response(200 if ok else 404)
        self.send_header("Content-Type", "text/html")
        self.end_headers()
        self.wfile.write(b"<html>thanks</html>")

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
threading.Timer(float(sys.argv[2]) if len(sys.argv) > 2 else 120, server.shutdown).start()
server.serve_forever()
