#!/usr/bin/env python3
"""Measures the client beside real peers in one run, as docs/performance.md reports it.

Each comparison runs both sides in the same run, in alternating rounds, and gives medians:

- an empty frame in a window, and 15,000 sprites of one atlas that a script moves every frame, against LOVE 11.4
  (a SpriteBatch, sorted from the back to the front), each program in a window of its own on a virtual display of its
  own, with a swap interval of 0 on both sides; the pictures on the two displays are compared. The sprites are
  measured again against LOVE with its JIT compiler off, since LOVE's scripts run on LuaJIT and the client's on Lua;
- the peak resident memory of the two sprite programs after those rounds;
- the first frame of a new start, against a trivial LOVE game (a clear);
- the Lua binding and download rows, read from the client's own benchmarks against the plain Lua C API and libcurl;
- an update of 1,000 bundles of 20 KB over HTTPS, read from `update_files`, against the curl program given every
  address at once.

LOVE and curl are installed from the distribution when they are missing. Run it through `make bench-peers` after `make build`.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import struct
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
WIDTH, HEIGHT = 1334, 750
SECONDS_PER_FRAME = "0.0166666667"
# The benchmarks of `make bench` that compare a binding or a transfer with its plain library, and what each measures.
BENCHMARKS = {
    "lua_motion": "a script that moves 15,000 sprites, against a hand-written C API binding",
    "lua_static_call": "a bound static of one number, against a lua_CFunction",
    "lua_method_call": "a bound method of one number, against its hand-written C API yardstick",
    "download": "256 MiB from loopback with its CRC check, against libcurl",
}


def ensure_peers():
    """LOVE, and the curl program that the update is measured beside."""
    missing = [name for name in ("love", "curl") if not shutil.which(name)]
    if not missing:
        return
    print("Installing", " ".join(missing), file=sys.stderr)
    as_root = [] if os.geteuid() == 0 else ["sudo"]
    subprocess.run(as_root + ["apt-get", "update", "-qq"], check=True)
    subprocess.run(as_root + ["env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "install", "-y", "-qq",
                              "--no-install-recommends", *missing], check=True)


class Display:
    """An X server with no monitor, whose screen can be read back from its frame buffer file."""

    def __init__(self, folder):
        self.folder = folder
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder,
             "-nolisten", "tcp", "-noreset", "-nocursor"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.name = ":" + numbers.readline().strip()

    def picture(self):
        """Rows from the top down, three bytes a pixel."""
        with open(os.path.join(self.folder, "Xvfb_screen0"), "rb") as file:
            data = file.read()
        pixels = data[len(data) - WIDTH * HEIGHT * 4:]
        rgb = bytearray(WIDTH * HEIGHT * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
        return bytes(rgb)

    def close(self):
        self.server.terminate()
        self.server.wait()


class Program:
    """A client or peer game that runs frames as it is told (see client_driver.lua)."""

    def __init__(self, command, display, extra_env=None):
        env = dict(os.environ, PEERS_FOLDER=HERE, DISPLAY=display.name, SDL_AUDIODRIVER="dummy",
                   SDL_VIDEODRIVER="x11", **(extra_env or {}))
        start = time.monotonic()
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, env=env, text=True)
        self.expect_ready()
        self.first_frame = time.monotonic() - start

    def expect_ready(self):
        line = self.process.stdout.readline().strip()
        if line != "ready":
            raise RuntimeError(f"{self.process.args[0]} stopped ({line or 'no answer'})")

    def seconds(self, frames):
        start = time.monotonic()
        self.process.stdin.write(f"{frames}\n")
        self.process.stdin.flush()
        self.expect_ready()
        return time.monotonic() - start

    def peak_kib(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            return next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))

    def close(self):
        self.process.stdin.write("0\n")
        self.process.stdin.flush()
        self.process.wait(timeout=60)


def client(script, data, display):
    return Program([os.path.join(ROOT, "build/release/marchland"), "--data", data, "--script",
                    os.path.join(HERE, script), "--fixed-step", SECONDS_PER_FRAME], display)


def peer(game, display, jit=True):
    return Program(["love", os.path.join(HERE, "love")], display,
                   {"PEER_GAME": game, **({} if jit else {"PEER_JIT": "off"})})


def save_png(path, rgb):
    rows = b"".join(b"\0" + rgb[y * WIDTH * 3:(y + 1) * WIDTH * 3] for y in range(HEIGHT))
    chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body
                                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0))
                   + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def same_pixels(a, b, tolerance=2):
    same = sum(abs(x - y) <= tolerance for x, y in zip(a, b))
    return same / len(a)


def frames_row(name, what, make_client, make_peer, displays, rounds, frames, pictures=None):
    """Per-frame costs of both sides in alternating rounds, their pictures, and the peak memory after them."""
    ours, theirs = make_client(displays[0]), make_peer(displays[1])
    ours.seconds(frames // 4)  # Warm both up.
    theirs.seconds(frames // 4)
    client_costs, peer_costs = [], []
    for _ in range(rounds):
        client_costs.append(ours.seconds(frames) / frames)
        peer_costs.append(theirs.seconds(frames) / frames)
    time.sleep(0.5)  # The servers draw in their own time.
    shown = [display.picture() for display in displays]
    match = same_pixels(*shown)
    if pictures:
        for side, picture in zip(("client", "peer"), shown):
            save_png(os.path.join(pictures, f"{name.replace(' ', '_').replace(',', '')}-{side}.png"), picture)
    memory = (ours.peak_kib(), theirs.peak_kib())
    ours.close()
    theirs.close()
    client_ms, peer_ms = statistics.median(client_costs) * 1000, statistics.median(peer_costs) * 1000
    return {"name": name, "what": what, "client": f"{client_ms:.2f} ms", "peer": f"{peer_ms:.2f} ms",
            "ratio": client_ms / peer_ms, "note": f"{match:.2%} of the bytes of the two pictures agree"}, memory


def first_frame_row(displays, rounds, data):
    client("client_empty.lua", data, displays[0]).close()  # The first start unpacks its content.
    ours, theirs = [], []
    for _ in range(rounds):
        program = client("client_empty.lua", data, displays[0])
        ours.append(program.first_frame)
        program.close()
        program = peer("empty", displays[1])
        theirs.append(program.first_frame)
        program.close()
    client_s, peer_s = statistics.median(ours), statistics.median(theirs)
    return {"name": "first frame", "what": "from the start of a new process to its first frame shown",
            "client": f"{client_s:.3f} s", "peer": f"{peer_s:.3f} s", "ratio": client_s / peer_s,
            "note": "the client boots through its boot and update screens to the script's scene"}


def benchmark_rows(names):
    bench = os.path.join(ROOT, "build/release/marchland-bench")
    listed = subprocess.run([bench, "--benchmark_list_tests"], capture_output=True, text=True).stdout.split()
    rows = []
    for name in names:
        present = [entry for entry in listed if entry.split("/")[0] == name]
        if not present:
            rows.append({"name": name, "what": BENCHMARKS[name], "client": "-", "peer": "-", "ratio": None,
                         "note": "this build has no such benchmark"})
            continue
        result = subprocess.run([bench, f"--benchmark_filter=^{present[0]}$", "--benchmark_format=json"],
                                capture_output=True, text=True)
        try:
            counters = json.loads(result.stdout)["benchmarks"][0]
        except (ValueError, KeyError, IndexError):
            counters = {}
        if "ratio" not in counters or counters.get("error_occurred"):
            rows.append({"name": name, "what": BENCHMARKS[name], "client": "-", "peer": "-", "ratio": None,
                         "note": counters.get("error_message", "it did not run")})
            continue
        rows.append({"name": name, "what": BENCHMARKS[name], "client": f"{counters['client']:.3g} s",
                     "peer": f"{counters['yardstick']:.3g} s", "ratio": counters["ratio"],
                     "note": f"target {counters.get('target', '-')}"})
    return rows


def run_benchmark(name):
    """The counters of one benchmark of `make bench`, or the reason there are none."""
    bench = os.path.join(ROOT, "build/release/marchland-bench")
    result = subprocess.run([bench, f"--benchmark_filter=^{name}", "--benchmark_format=json"],
                            capture_output=True, text=True)
    try:
        counters = json.loads(result.stdout)["benchmarks"][0]
    except (ValueError, KeyError, IndexError):
        return None, "it did not run"
    if counters.get("error_occurred"):
        return None, counters.get("error_message", "it failed")
    return counters, None


def update_rows():
    """The client's update beside the curl program, both over one connection to the same nginx."""
    what = "1,000 bundles of 20 KB over HTTPS from loopback, one after another"
    counters, failure = run_benchmark("update_files")
    if failure:
        return [{"name": "an update of small files", "what": what, "client": "-", "peer": "-", "ratio": None,
                 "note": failure}]
    per_file = lambda seconds: f"{seconds * 1e3:.2f} ms"
    note = (f"a file each; connections per round: client {counters['client_connections']:.1f}, curl "
            f"{counters['curl_connections']:.1f}; full handshakes: client {counters['client_handshakes']:.1f}, "
            f"curl {counters['curl_handshakes']:.1f}; curl checks no CRC and flushes and renames nothing")
    return [{"name": "an update of small files", "what": what, "client": per_file(counters["client"]),
             "peer": per_file(counters["curl"]), "ratio": counters["curl_ratio"], "note": note},
            {"name": "its CPU time", "what": "the same, CPU time of all threads",
             "client": per_file(counters["client_cpu"]), "peer": per_file(counters["curl_cpu"]),
             "ratio": counters["curl_cpu_ratio"], "note": "a file each"}]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--frames", type=int, default=100, help="frames of a round of the empty frame")
    parser.add_argument("--pictures", help="a folder to keep the last picture of each side of each comparison in")
    args = parser.parse_args()
    for program in ("build/release/marchland", "build/release/marchland-bench"):
        if not os.path.exists(os.path.join(ROOT, program)):
            sys.exit(f"{program} is missing: run make build first")
    ensure_peers()

    with tempfile.TemporaryDirectory(prefix="marchland-peers-") as scratch:
        folders = [os.path.join(scratch, side) for side in ("client", "peer")]
        for folder in folders:
            os.makedirs(folder)
        displays = [Display(folder) for folder in folders]
        data = os.path.join(scratch, "data")
        try:
            rows = []
            row, _ = frames_row("empty frame", "a window cleared to one colour, and nothing drawn",
                                lambda d: client("client_empty.lua", data, d), lambda d: peer("empty", d),
                                displays, args.rounds, args.frames, args.pictures)
            rows.append(row)
            row, memory = frames_row("15,000 moving sprites", "a script moves 15,000 sprites of one atlas each frame",
                                     lambda d: client("client_sprites.lua", data, d), lambda d: peer("sprites", d),
                                     displays, args.rounds, max(args.frames // 10, 5), args.pictures)
            row["note"] += "; aim: 1.2"
            rows.append(row)
            row, _ = frames_row("15,000 moving sprites, JIT off",
                                "the same, against LOVE with jit.off(), its scripts interpreted",
                                lambda d: client("client_sprites.lua", data, d),
                                lambda d: peer("sprites", d, jit=False),
                                displays, args.rounds, max(args.frames // 10, 5), args.pictures)
            rows.append(row)
            rows.append({"name": "peak memory", "what": "resident, after the rounds of the 15,000 sprites",
                         "client": f"{memory[0] / 1024:.0f} MiB", "peer": f"{memory[1] / 1024:.0f} MiB",
                         "ratio": memory[0] / memory[1], "note": "VmHWM of each process"})
            rows.append(first_frame_row(displays, args.rounds, data))
        finally:
            for display in displays:
                display.close()
    rows += benchmark_rows(BENCHMARKS)
    rows += update_rows()

    print("| comparison | measures | client | peer | ratio | |")
    print("|---|---|---|---|---|---|")
    for row in rows:
        ratio = "-" if row["ratio"] is None else f"{row['ratio']:.2f}"
        print(f"| {row['name']} | {row['what']} | {row['client']} | {row['peer']} | {ratio} | {row['note']} |")


if __name__ == "__main__":
    main()
