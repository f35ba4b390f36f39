#!/usr/bin/env bash
# Starts the built program as a file manager does with the desktop entry's %f, under a virtual X
# display, and names the windows that come up:
#   no file: the main window (Form2) alone, as ever;
#   a plan of the active calculator: its window (Form1) too, which nothing else opens at start;
#   a file that is no plan: the error box (titled after the program file, "mixolant") over the
#   main window;
# and what ends before any window: the help, a command line that is refused in its language, and
# --compute, which needs no display at all.
# Usage: check_command_line.sh BUILD_DIR [EMULATOR...]
# A cross build names its emulator (qemu-user), which then runs the program.
set -euo pipefail
bin=$(realpath "$1/mixolant")
run=("${@:2}" "$bin")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cat > "$scratch/aktiv.mixolant" <<'EOF'
{
  "format": "mixolant-plan",
  "version": 1,
  "calculator": "active",
  "inputs": {
    "minDepth": {"value": 3, "min": 0, "max": 10},
    "maxDepth": {"value": 30, "min": 10, "max": 60},
    "minO2Consumption": {"value": 0.5, "min": 0.2, "max": 0.8},
    "maxO2Consumption": {"value": 2.5, "min": 0.8, "max": 3},
    "minPo2": {"value": 0.3, "min": 0.2, "max": 0.4},
    "maxPo2": {"value": 1.4, "min": 1, "max": 1.6}
  }
}
EOF
printf 'Tmax 30 m\n' > "$scratch/kein plan.mixolant"

# The names of the program's shown windows a second after its main window came up, started with
# the given arguments on the X display (whatever platform the tests around it use).
windows() {
  # xvfb-run -a takes the first free display from the one given; started beside another xvfb-run
  # (a screenshot, a second test run) two can pick the same one, so each starts from its own.
  timeout 60 xvfb-run -a -n "$((100 + $$ % 800))" -s "-screen 0 1280x1100x24 -dpi 96" bash -c '
    QT_QPA_PLATFORM=xcb "$@" & pid=$!
    for _ in $(seq 80); do
      xdotool search --onlyvisible --pid "$pid" --name "^Form2\$" > /dev/null 2>&1 && break
      sleep 0.25
    done
    sleep 1
    xdotool search --onlyvisible --pid "$pid" --name "" 2>/dev/null | while read -r id; do xdotool getwindowname "$id"; done | grep . | sort | paste -sd " "
    kill "$pid"' windows "${run[@]}" "$@"
}

check() { # EXPECTED ARGS...
  local expected=$1; shift
  local found
  found=$(windows "$@")
  if [ "$found" != "$expected" ]; then
    echo "mixolant $*: windows \"$found\", expected \"$expected\""
    exit 1
  fi
  echo "mixolant $*: $found"
}

check "Form2"
check "Form1 Form2" "$scratch/aktiv.mixolant"
check "Form2 mixolant" "$scratch/kein plan.mixolant"
QT_QPA_PLATFORM=offscreen "${run[@]}" --help | grep -q '\[plan.mixolant\]' || { echo "--help names no plan argument"; exit 1; }

# What ends before any window: each case's exit status and a line it must print (stdout and stderr).
ends() { # STATUS LINE ARGS...
  local status=$1 line=$2; shift 2
  local out rc=0
  out=$(LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen timeout 20 "${run[@]}" "$@" 2>&1) || rc=$?
  if [ "$rc" != "$status" ] || ! grep -qxF -- "$line" <<<"$out"; then
    printf 'mixolant %s: status %s, expected %s with the line "%s"; printed:\n%s\n' "$*" "$rc" "$status" "$line" "$out"
    exit 1
  fi
  echo "mixolant $*: $line"
}
# --help names --help-all: the help with Qt's own options.
ends 0 "Aufruf: $bin [Optionen] [plan.mixolant]" --help-all
QT_QPA_PLATFORM=offscreen timeout 20 "${run[@]}" --help-all | grep -q -- '--platform <' || { echo "--help-all lists no Qt option"; exit 1; }
# The language --lang names speaks the command line's own messages too.
ends 1 "mixolant: Unknown option 'version'." --lang en --version
# A second plan is refused, not dropped.
ends 1 "mixolant: Es lässt sich nur ein Plan auf einmal öffnen; angegeben sind 2 Dateien." \
  "$scratch/aktiv.mixolant" "$scratch/kein plan.mixolant"

# --compute: no display, no platform named; the JSON on stdout, status 0; a bad plan's problem on
# stderr, status 1, nothing on stdout.
compute() { # STATUS ARGS...: prints stdout, then stderr after a line "--"
  local status=$1; shift
  local rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=de_DE.UTF-8 timeout 20 "${run[@]}" "$@" \
    > "$scratch/out" 2> "$scratch/err" || rc=$?
  if [ "$rc" != "$status" ]; then
    printf 'mixolant %s: status %s, expected %s; printed:\n%s\n%s\n' "$*" "$rc" "$status" "$(cat "$scratch/out")" "$(cat "$scratch/err")"
    exit 1
  fi
}
compute 0 --compute "$scratch/aktiv.mixolant"
python3 - "$scratch/out" <<'PY' || { echo "--compute: not the JSON expected"; cat "$scratch/out"; exit 1; }
import json, sys
out = json.load(open(sys.argv[1], encoding="utf-8"))
assert out["calculator"] == "active", out["calculator"]
flow = next(r for r in out["results"] if r["objectName"] == "Edit13")
# The value behind the text is the unrounded double; its text is what the window shows.
assert isinstance(flow["value"], float) and flow["red"] is False and flow["concern"] == "none", flow
assert flow["text"] == ("%.1f" % flow["value"]).replace(".", ","), flow
assert [r["objectName"] for r in out["section"]["results"]] == ["gas_usable", "gas_minutes", "gas_needed", "cns_value", "otu_value"]
assert "dive" not in out
PY
[ ! -s "$scratch/err" ] || { echo "--compute wrote to stderr:"; cat "$scratch/err"; exit 1; }
echo "mixolant --compute $scratch/aktiv.mixolant: JSON"
# An active plan with a dive on the diver's own dosage that needs stops: its runtime, phases, stops and bailout.
python3 - "$scratch/aktiv.mixolant" "$scratch/tauchgang.mixolant" <<'PY'
import json, sys
plan = json.load(open(sys.argv[1], encoding="utf-8"))
plan["version"] = 3
plan["dive"] = {"segments": [{"depth": 30, "minutes": 30, "consumptionMin": 0.5, "consumptionMax": 2}],
                "descentRate": 18, "ascentRate": 9, "gfLow": 30, "gfHigh": 75, "lastStop": 3,
                "flow": 12, "gas": 40,
                "bailout": {"gas": 32, "cylinder": 7, "fill": 200, "reserve": 50, "sac": 20}}
plan["inputs"].update({"cylinderVolume": 4, "fillPressure": 200, "reservePressure": 50, "gasTemperature": 15, "diveTime": 60})
json.dump(plan, open(sys.argv[2], "w", encoding="utf-8"))
PY
compute 0 --compute "$scratch/tauchgang.mixolant"
python3 - "$scratch/out" <<'PY' || { echo "--compute of a dive: not the JSON expected"; cat "$scratch/out"; exit 1; }
import json, sys
dive = json.load(open(sys.argv[1], encoding="utf-8"))["dive"]
kinds = [p["kind"] for p in dive["phases"]]
assert kinds[0] == "descent" and kinds[1] == "segment" and kinds[-1] == "ascent", kinds
assert dive["stops"] and all(s["depth"] % 3 == 0 and s["minutes"] >= 1 for s in dive["stops"]), dive["stops"]
assert dive["runtime"] == dive["phases"][-1]["runtimeEnd"] > 30, dive["runtime"]
assert dive["noStopMinutes"] == [0], dive["noStopMinutes"]
assert dive["bailout"]["fromSegment"] == 0 and dive["bailout"]["gasNeeded"] > 0, dive["bailout"]
assert all(isinstance(w["kind"], str) for w in dive["warnings"])
PY
echo "mixolant --compute $scratch/tauchgang.mixolant: a dive of $(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["dive"]["runtime"])' "$scratch/out") min"
compute 1 --compute "$scratch/kein plan.mixolant"
grep -qxF "mixolant: Der Plan „$scratch/kein plan.mixolant“ lässt sich nicht berechnen: Die Datei ist kein gültiges JSON (Fehler bei Byte 1)." "$scratch/err" \
  || { echo "--compute of no plan said:"; cat "$scratch/err"; exit 1; }
[ ! -s "$scratch/out" ] || { echo "--compute of no plan wrote to stdout"; exit 1; }
echo "mixolant --compute $scratch/kein plan.mixolant: $(cat "$scratch/err")"
compute 1 --lang en --compute "$scratch/gone.mixolant"
grep -q "^mixolant: The plan .*gone.mixolant” cannot be computed: " "$scratch/err" \
  || { echo "--lang en --compute of a missing file said:"; cat "$scratch/err"; exit 1; }
compute 1 --compute "$scratch/aktiv.mixolant" "$scratch/aktiv.mixolant"
grep -qxF "mixolant: Mit --compute lässt sich nur ein Plan rechnen und keiner öffnen; angegeben sind 2 Dateien." "$scratch/err" \
  || { echo "--compute with a second plan said:"; cat "$scratch/err"; exit 1; }
compute 1 --compute
# Qt's own words for it, in German from Debian's qtbase translation.
grep -qxF "mixolant: Nach '--compute' fehlt der Wert." "$scratch/err" \
  || { echo "--compute without a plan said:"; cat "$scratch/err"; exit 1; }
echo "mixolant --compute: $(cat "$scratch/err")"
echo "command line: ok"
