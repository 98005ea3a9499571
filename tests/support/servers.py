"""Serves a folder on loopback for the download tests: servers.py KIND FOLDER.

Prints the base address on one line once it listens, and runs until its standard input closes.

  nginx    plain HTTP with ranges
  https    nginx with a certificate that nobody trusts
  ftp      pyftpdlib, for the user "marshal" with the password "banner"
  hostile  misbehaves as the first path segment says (see Hostile), and lists requests in FOLDER/requests.log
"""

import http.server
import logging
import pathlib
import socket
import subprocess
import sys
import tempfile
import threading
import time

HOST = "127.0.0.1"

NGINX_CONF = """
daemon off; master_process off; pid {work}/nginx.pid; error_log stderr;
events {{}}
http {{
  access_log off; sendfile on;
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


def self_signed_certificate(work):
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                    "-subj", f"/CN={HOST}", "-addext", f"subjectAltName=IP:{HOST}",
                    "-keyout", f"{work}/key.pem", "-out", f"{work}/cert.pem"], check=True, capture_output=True)
    return f"ssl; ssl_certificate {work}/cert.pem; ssl_certificate_key {work}/key.pem"


def serve_nginx(root, scheme):
    with tempfile.TemporaryDirectory() as work:
        port = free_port()
        tls = self_signed_certificate(work) if scheme == "https" else ""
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


class Hostile(http.server.BaseHTTPRequestHandler):
    """GET /FAULT/file. A fault that ends in "-once" spoils only the first request for that address.

    ok, cut (half the body), stall (half, then silence), corrupt, no-range, no-length, or an HTTP status.
    """

    root = None
    seen = set()

    def do_GET(self):
        fault, name = self.path.lstrip("/").split("/", 1)
        first_byte = int(self.headers.get("Range", "bytes=0-").removeprefix("bytes=").rstrip("-"))
        with open(self.root / "requests.log", "a") as log:
            print(self.request_version, self.path, first_byte, file=log)
        if fault.endswith("-once"):
            fault = "ok" if self.path in self.seen else fault.removesuffix("-once")
            self.seen.add(self.path)

        if fault.isdigit():
            self.send_error(int(fault))
        elif not (self.root / name).is_file():
            self.send_error(404)
        else:
            self.send_file((self.root / name).read_bytes(), 0 if fault == "no-range" else first_byte, fault)

    def send_file(self, content, first_byte, fault):
        body = content[first_byte:]
        self.send_response(206 if first_byte else 200)
        if first_byte:
            self.send_header("Content-Range", f"bytes {first_byte}-{len(content) - 1}/{len(content)}")
        if fault != "no-length":
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()

        if fault == "corrupt":
            body = bytes(byte ^ 1 for byte in body)
        self.wfile.write(body[:len(body) // 2] if fault in ("cut", "stall") else body)
        if fault == "stall":
            self.rfile.read(1)

    def log_message(self, *_):
        pass


def serve_hostile(root):
    Hostile.root = root
    http.server.ThreadingHTTPServer.request_queue_size = 64
    server = http.server.ThreadingHTTPServer((HOST, 0), Hostile)
    server.handle_error = lambda *_: None  # clients hang up on purpose
    threading.Thread(target=server.serve_forever, daemon=True).start()
    announce_and_wait("http", server.server_port)


if __name__ == "__main__":
    folder = pathlib.Path(sys.argv[2]).resolve()
    folder.mkdir(exist_ok=True)
    {
        "nginx": lambda: serve_nginx(folder, "http"),
        "https": lambda: serve_nginx(folder, "https"),
        "ftp": lambda: serve_ftp(folder),
        "hostile": lambda: serve_hostile(folder),
    }[sys.argv[1]]()
