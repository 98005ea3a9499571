"""Serves a folder on loopback for the download tests: servers.py KIND FOLDER.

Prints the base address on one line once it listens, and runs until its standard input closes.

  nginx    plain HTTP with ranges, keeping connections alive
  https    nginx with a certificate that nobody trusts but who reads it from FOLDER/cert.pem
  ftp      pyftpdlib, for the user "marshal" with the password "banner"
  hostile  misbehaves as the first path segment says (see Hostile), and lists requests in FOLDER/requests.log
  hostile-https  the same over TLS, with the certificate in FOLDER/cert.pem (FOLDER/plain: its plain HTTP address)

Each but ftp lists its requests in FOLDER/connections.log, a line each: "CONNECTION REQUEST_ON_IT TLS PROTOCOL", where
CONNECTION numbers the connections, REQUEST_ON_IT counts from 1 on each, and TLS is "." for a full handshake, "r" for a
resumed session and "-" for none or not known.

Every kind ends by itself after an hour, whatever its parent does.
"""

import fnmatch
import http.server
import itertools
import logging
import os
import pathlib
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time

HOST = "127.0.0.1"
LIFETIME = 3600  # seconds
ENDLESS_LIMIT = 1 << 30  # bytes: even an endless answer ends when no client stops it

NGINX_CONF = """
daemon off; master_process off; pid {work}/nginx.pid; error_log stderr;
events {{}}
http {{
  map $ssl_session_reused $tls {{ "" "-"; default $ssl_session_reused; }}
  log_format connections '$connection $connection_requests $tls $server_protocol';
  access_log {root}/connections.log connections; sendfile on; keepalive_requests 100000;
  client_body_temp_path {work}; proxy_temp_path {work}; fastcgi_temp_path {work};
  uwsgi_temp_path {work}; scgi_temp_path {work};
  server {{ listen {host}:{port} {tls}; root {root}; }}
}}
"""


def announce_and_wait(scheme, port):
    print(f"{scheme}://{HOST}:{port}/", flush=True)
    sys.stdin.read()


def free_port():
    with socket.create_server((HOST, 0)) as probe:
        return probe.getsockname()[1]


def wait_until_listening(port, process):
    while process.poll() is None:
        with socket.socket() as probe:
            if probe.connect_ex((HOST, port)) == 0:
                return
        time.sleep(0.01)
    sys.exit("nginx did not start")


def make_certificate(work):
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                    "-subj", f"/CN={HOST}", "-addext", f"subjectAltName=IP:{HOST}",
                    "-keyout", f"{work}/key.pem", "-out", f"{work}/cert.pem"], check=True, capture_output=True)


def self_signed_certificate(work, root):
    make_certificate(work)
    shutil.copy(f"{work}/cert.pem", root / "cert.pem")
    return f"ssl; ssl_certificate {work}/cert.pem; ssl_certificate_key {work}/key.pem"


def serve_nginx(root, scheme):
    with tempfile.TemporaryDirectory() as work:
        port = free_port()
        tls = self_signed_certificate(work, root) if scheme == "https" else ""
        conf = pathlib.Path(work, "nginx.conf")
        conf.write_text(NGINX_CONF.format(work=work, host=HOST, port=port, tls=tls, root=root))
        with subprocess.Popen(["/usr/sbin/nginx", "-e", "stderr", "-c", conf], stdout=sys.stderr) as nginx:
            try:
                wait_until_listening(port, nginx)
                announce_and_wait(scheme, port)
            finally:
                nginx.terminate()


def serve_ftp(root):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer

    logging.basicConfig(level=logging.ERROR)
    FTPHandler.authorizer = DummyAuthorizer()
    FTPHandler.authorizer.add_user("marshal", "banner", str(root))
    FTPHandler.auth_failed_timeout = 0
    server = FTPServer((HOST, 0), FTPHandler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    announce_and_wait("ftp", server.address[1])


BROKEN_ANSWERS = {
    "long-header": b"HTTP/1.0 200 OK\r\nX-Long: " + b"x" * (1 << 20) + b"\r\nContent-Length: 1\r\n\r\nx",
    "many-headers": b"HTTP/1.0 200 OK\r\n" + b"".join(b"X-Short-%d: %s\r\n" % (i, b"x" * 90) for i in range(10000))
                    + b"Content-Length: 1\r\n\r\nx",
    "not-http": b"Welcome to the server!\r\n\r\n",
    "bad-chunk": b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\nzz\r\nabc\r\n",
    "empty": b"",
}


class Hostile(http.server.BaseHTTPRequestHandler):
    """GET /FAULT/file. A fault that ends in "-once" spoils only the first request for that address.

    ok, cut (half the body), stall (half, then silence), corrupt, no-range, no-length, or an HTTP status;
    endless (bytes without end and without a length), huge (the same, announced as a terabyte), drip (one byte every
    tenth of a second), long (announces more than it sends), wrong-range (answers a range with another one);
    redirect-http, redirect-port and redirect-loop, each followed by the rest of a path: to that path on a plain HTTP
    port, on another port of the same kind, or to itself again; redirect-file and redirect-ftp, to such an address;
    close-anyway (ok, with a promise to keep the connection that it breaks); long-header (one header line of a MiB),
    many-headers (a MiB of short ones), empty (no answer), not-http (a line that is no status line), bad-chunk (a
    chunk of no length);
    told: the fault of the first line "PATTERN FAULT" of FOLDER/told whose pattern matches the file's name, else ok.
    """

    root = None
    connections = itertools.count(1)
    seen = set()
    ports = {}
    scheme = "http"

    def setup(self):
        super().setup()
        self.connection_number = next(self.connections)
        self.requests_on_it = 0

    def do_GET(self):
        fault, name = self.path.lstrip("/").split("/", 1)
        first_byte = int(self.headers.get("Range", "bytes=0-").removeprefix("bytes=").rstrip("-"))
        self.requests_on_it += 1
        with open(self.root / "requests.log", "a") as log:
            print(self.request_version, self.path, first_byte, file=log)
        with open(self.root / "connections.log", "a") as log:
            print(self.connection_number, self.requests_on_it, "-", self.request_version, file=log)
        if fault == "told":
            fault = self.told(name)
            name = "ok/" + name if fault.startswith("redirect-") else name
        if fault.endswith("-once"):
            fault = "ok" if self.path in self.seen else fault.removesuffix("-once")
            self.seen.add(self.path)

        if fault in BROKEN_ANSWERS:
            self.send_broken(fault)
        elif fault.startswith("redirect-"):
            self.redirect(fault, name)
        elif fault.isdigit():
            self.send_error(int(fault))
        elif fault in ("endless", "huge", "drip"):
            self.send_endlessly(fault)
        elif not (self.root / name).is_file():
            self.send_error(404)
        else:
            self.send_file((self.root / name).read_bytes(), 0 if fault == "no-range" else first_byte, fault)

    def told(self, name):
        told = self.root / "told"
        for line in told.read_text().splitlines() if told.is_file() else []:
            pattern, fault = line.split()
            if fnmatch.fnmatchcase(pathlib.PurePath(name).name, pattern):
                return fault
        return "ok"

    def redirect(self, fault, rest):
        target = {
            "redirect-http": f"http://{HOST}:{self.ports['plain']}/{rest}",
            "redirect-port": f"{self.scheme}://{HOST}:{self.ports['other']}/{rest}",
            "redirect-loop": f"{self.scheme}://{HOST}:{self.ports['main']}{self.path}",
            "redirect-file": "file:///etc/hostname",
            "redirect-ftp": f"ftp://{HOST}:{self.ports['plain']}/{rest}",
        }[fault]
        self.send_response(302)
        self.send_header("Location", target)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def send_broken(self, fault):
        if fault == "empty":
            self.close_connection = True
            return
        self.wfile.write(BROKEN_ANSWERS[fault])
        self.wfile.flush()

    def send_endlessly(self, fault):
        self.send_response(200)
        if fault == "huge":
            self.send_header("Content-Length", str(1 << 40))
        self.end_headers()
        chunk = b"x" if fault == "drip" else bytes(range(256)) * 256
        sent = 0
        while sent < ENDLESS_LIMIT:
            self.wfile.write(chunk)
            self.wfile.flush()
            sent += len(chunk)
            if fault == "drip":
                time.sleep(0.1)

    def send_file(self, content, first_byte, fault):
        body = content[first_byte:]
        self.send_response(206 if first_byte else 200)
        if first_byte:
            claimed = first_byte // 2 if fault == "wrong-range" else first_byte
            self.send_header("Content-Range", f"bytes {claimed}-{len(content) - 1}/{len(content)}")
            if fault == "wrong-range":
                body = content[claimed:]
        if fault == "close-anyway":
            self.send_header("Connection", "keep-alive")
            self.close_connection = True
        if fault == "long":
            self.send_header("Content-Length", str(len(body) * 2))
        elif fault != "no-length":
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()

        if fault == "corrupt":
            body = bytes(byte ^ 1 for byte in body)
        self.wfile.write(body[:len(body) // 2] if fault in ("cut", "stall") else body)
        if fault == "stall":
            self.rfile.read(1)

    def log_message(self, *_):
        pass


def serve_hostile(root, scheme):
    Hostile.root = root
    Hostile.scheme = scheme
    http.server.ThreadingHTTPServer.request_queue_size = 64
    context = None
    if scheme == "https":
        make_certificate(root)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(root / "cert.pem", root / "key.pem")
    for role in ("main", "other", "plain"):
        server = http.server.ThreadingHTTPServer((HOST, 0), Hostile)
        server.daemon_threads = True
        server.handle_error = lambda *_: None  # clients hang up on purpose
        if context and role != "plain":
            server.socket = context.wrap_socket(server.socket, server_side=True)
        Hostile.ports[role] = server.server_port
        threading.Thread(target=server.serve_forever, daemon=True).start()
    (root / "plain").write_text(f"http://{HOST}:{Hostile.ports['plain']}/")
    announce_and_wait(scheme, Hostile.ports["main"])


def end_in_time():
    time.sleep(LIFETIME)
    os._exit(0)


if __name__ == "__main__":
    folder = pathlib.Path(sys.argv[2]).resolve()
    folder.mkdir(exist_ok=True)
    threading.Thread(target=end_in_time, daemon=True).start()
    {
        "nginx": lambda: serve_nginx(folder, "http"),
        "https": lambda: serve_nginx(folder, "https"),
        "ftp": lambda: serve_ftp(folder),
        "hostile": lambda: serve_hostile(folder, "http"),
        "hostile-https": lambda: serve_hostile(folder, "https"),
    }[sys.argv[1]]()
