"""Runs one generator for the build: run_generator.py SCRIPT OUT.

OUT starts empty, so nothing stale is packed. OUT.d lists the sample's modules that the script imported, so that it runs
again only when one of those changes.
"""

import pathlib
import runpy
import shutil
import sys

script, out = (pathlib.Path(argument) for argument in sys.argv[1:])
stamp = pathlib.Path(f"{out}.stamp")
stamp.unlink(missing_ok=True)
shutil.rmtree(out, ignore_errors=True)
out.mkdir(parents=True)

sys.argv = [str(script), str(out)]
sys.path[0] = str(script.parent)
try:
    runpy.run_path(str(script), run_name="__main__")
except SystemExit as stop:
    if stop.code:
        raise

files = (getattr(module, "__file__", None) or "" for module in list(sys.modules.values()))
rule = [f"{stamp}:", *sorted(file for file in files if file.startswith(str(script.parent)))]
pathlib.Path(f"{out}.d").write_text(" ".join(word.replace(" ", "\\ ") for word in rule) + "\n")
stamp.touch()
