"""Reads tests/web/shown-states.txt: per walk (calculator, language) the states after each step,
each with the steps that led to it, the error boxes they showed and the looks that changed."""
from pathlib import Path

FILE = Path(__file__).with_name("shown-states.txt")


def walks():
    result = []
    walk = None
    looks = {}
    steps, errors = [], []
    count = 0
    for line in FILE.read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            continue
        fields = line.split("\t")
        kind = fields[0]
        if kind == "start":
            walk = {"calculator": fields[1], "language": fields[2], "states": []}
            result.append(walk)
            looks, steps, errors, count = {}, [], [], 0
        elif kind in ("move", "enter", "click"):
            steps.append([kind, fields[1], fields[2] if len(fields) > 2 else ""])
        elif kind == "error":
            errors.append(fields[1].replace("\\n", "\n"))
        elif kind == "look":
            looks[fields[1]] = [f.replace("\\n", "\n") for f in fields[2:]]
        elif kind == "state":
            walk["states"].append({"where": f"{walk['calculator']} {walk['language']} state {count}",
                                   "steps": steps, "errors": errors, "looks": looks})
            looks = {}
            steps, errors = [], []
            count += 1
    return result
