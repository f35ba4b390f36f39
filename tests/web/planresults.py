#!/usr/bin/env python3
"""What the desktop computes for the plans the web page's tests open: each result's objectName, text
and red, the dosage-gas section's included, from `mixolant --compute` under a German number setting
(the page's German separator).

  tests/web/planresults.py [--emulator QEMU] MIXOLANT PLAN... > tests/web/plans/expected-results.json
"""
import json
import os
import subprocess
import sys
from pathlib import Path


def main():
    arguments = sys.argv[1:]
    emulator = []
    if arguments[0] == "--emulator":
        emulator = [arguments[1]] if arguments[1] else []
        arguments = arguments[2:]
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
    json.dump(expected, sys.stdout, ensure_ascii=False, indent=1, sort_keys=True)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
