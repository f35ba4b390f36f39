#!/usr/bin/env python3
"""What the desktop computes for the plans the web page's tests open: each result's objectName, text
and red, the dosage-gas section's included, from `mixolant --compute` under a German number setting
(the page's German separator).

  tests/web/planresults.py [--emulator="QEMU ARGS"] MIXOLANT PLAN... [--output FILE]   (standard output without)
"""
import json
import os
import subprocess
import sys
from pathlib import Path


def main():
    arguments = sys.argv[1:]
    emulator = []
    if arguments[0].startswith("--emulator="):
        emulator = arguments[0][len("--emulator="):].split()
        arguments = arguments[1:]
    output = sys.stdout
    if len(arguments) >= 2 and arguments[-2] == "--output":
        output = open(arguments[-1], "w", encoding="utf-8")
        arguments = arguments[:-2]
    program, plans = arguments[0], arguments[1:]
    environment = dict(os.environ, LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8", QT_QPA_PLATFORM="offscreen")
    expected = {}
    for plan in plans:
        computed = json.loads(subprocess.run(emulator + [program, "--lang", "de", "--compute", plan], check=True,
                                             capture_output=True, env=environment).stdout)
        shown = computed["results"] + computed["section"]["results"]
        expected[Path(plan).name] = {
            "calculator": computed["calculator"],
            "results": [[r["objectName"], r["text"], r["red"]] for r in shown],
        }
    json.dump(expected, output, ensure_ascii=False, indent=1, sort_keys=True)
    output.write("\n")


if __name__ == "__main__":
    main()
