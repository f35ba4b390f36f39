#!/usr/bin/env python3
"""The web page's dive plan in a real browser: for a set of dive plans it shows what the desktop's
dive window shows (text, red and words) and computes what `mixolant --compute` computes, both from
tests/web/dive-plans.json (make web-golden); its cells take keys and typing as a user gives them,
and a cell that is no number is said in place, with nothing computed from it shown as current.

  tests/web/test_dive.py --site build-web/site --browser chromium|webkit
"""
import json
from pathlib import Path

from test_web import BrowserCase, main

PLANS = json.loads(Path(__file__).with_name("dive-plans.json").read_text(encoding="utf-8"))

# The plan's cells typed in as a user types them: rows added with the page's button, every cell
# and setting given its text, the rig's source and the last stop chosen.
ENTER = """
const [cells] = arguments;
const type = (input, text) => { input.focus(); input.value = text;
  input.dispatchEvent(new Event('input', {bubbles: true})); input.blur(); };
const rows = () => document.querySelectorAll('#Segments tbody tr').length;
while (rows() < cells.segments.length) document.getElementById('InsertSegment').click();
if (cells.ownNozzle) document.getElementById('RigOwnNozzle').click();
cells.segments.forEach((row, r) => row.forEach((text, c) => type(document.getElementById(`Segments-${r}-${c}`), text)));
for (const [id, text] of Object.entries(cells.settings)) type(document.getElementById(id), text);
const stop = document.getElementById('LastStop');
stop.value = String(cells.lastStop);
stop.dispatchEvent(new Event('change', {bubbles: true}));
"""

# What the dive plan shows: each figure's text, red and words.
READ = """
const figure = (e) => ({text: e.textContent, red: e.dataset.red === 'true', words: e.getAttribute('aria-description') || ''});
const rows = (id) => [...document.querySelectorAll(`#${id} tbody tr`)].map((tr) =>
  ({caption: tr.querySelector('th').textContent, ...figure(tr.querySelector('output'))}));
const root = document.getElementById('DivePlan');
const refusal = document.getElementById('Refusal').textContent;
return {
  rigSummary: document.getElementById('RigSummary').textContent,
  rigCheck: rows('RigCheck'),
  refusal: refusal === '' ? null : refusal,
  phases: [...document.querySelectorAll('#Runtime tbody tr')].map((tr) =>
    ({phase: tr.querySelector('th').textContent, cells: [...tr.querySelectorAll('output')].map(figure)})),
  totals: rows('Totals'),
  bailout: rows('Bailout'),
  warnings: [...document.querySelectorAll('#Warnings li')].map((li) => li.textContent),
  current: root.dataset.current === 'true',
  figures: root.dataset.figures ? JSON.parse(root.dataset.figures) : null,
  cellProblems: document.getElementById('CellProblems').textContent,
  notCurrent: document.getElementById('NotCurrent').textContent,
  outputs: [...root.querySelectorAll('output')].map((o) => [o.dataset.red, o.dataset.current]),
  profileCurrent: (document.querySelector('#Profile svg') || {dataset: {}}).dataset.current,
};
"""


def desktop_rows(rows):
    # A results table shows a value with its unit in one cell.
    return [{"caption": r["caption"], "text": f"{r['text']} {r['unit']}".strip(), "red": r["red"], "words": r["words"]}
            for r in rows]


def differences(figures, compute, where="dive"):
    """Every figure the page's core gives that is not --compute's, to the bit."""
    found = []
    if isinstance(figures, dict):
        for key, value in figures.items():
            if key not in compute:
                found.append(f"{where}.{key}: not in --compute's output")
            else:
                found += differences(value, compute[key], f"{where}.{key}")
    elif isinstance(figures, list):
        if len(figures) != len(compute):
            return [f"{where}: {len(figures)} entries, --compute {len(compute)}"]
        for i, (a, b) in enumerate(zip(figures, compute)):
            found += differences(a, b, f"{where}[{i}]")
    elif figures != compute:
        found.append(f"{where}: page {figures!r}, --compute {compute!r}")
    return found


class DivePlanTest(BrowserCase):
    def open_plan(self, language, calculator):
        self.open(f"?lang={language}")
        if calculator == "active":
            self.driver.find_element("id", "AktiveScr").click()

    def shown(self):
        return self.run_script(READ)

    def test_dive_plans_equal_the_desktops_and_the_command_lines(self):
        for plan in PLANS:
            with self.subTest(f"{plan['language']} {plan['name']}"):
                self.open_plan(plan["language"], plan["calculator"])
                self.run_script(ENTER, plan["cells"])
                page = self.shown()
                desktop = plan["shown"]
                self.assertEqual(page["cellProblems"], "")
                self.assertEqual(page["current"], desktop["current"])
                self.assertEqual(page["rigSummary"], desktop["rigSummary"])
                self.assertEqual(page["rigCheck"], desktop_rows(desktop["rigCheck"]))
                self.assertEqual(page["refusal"], desktop["refusal"])
                self.assertEqual(page["phases"], desktop["phases"])
                self.assertEqual(page["totals"], desktop_rows(desktop["totals"]))
                self.assertEqual(page["bailout"], desktop_rows(desktop["bailout"]))
                self.assertEqual(page["warnings"], desktop["warnings"])
                compute = plan["compute"]
                if "refusal" in compute:
                    # --compute says why in the same words the page shows.
                    self.assertIsNone(page["figures"])
                    self.assertTrue(compute["refusal"].endswith(page["refusal"]), compute["refusal"])
                else:
                    self.assertIsNotNone(page["figures"])
                    self.assertEqual(differences(page["figures"], compute), [])

    def test_segment_cells_through_keys_and_typing(self):
        from selenium.webdriver.common.keys import Keys
        self.open_plan("de", "passive")
        depth = self.driver.find_element("id", "Segments-0-0")
        depth.send_keys(Keys.CONTROL, "a")
        depth.send_keys("35")
        page = self.shown()
        self.assertTrue(page["current"])
        segment = [p for p in page["phases"] if p["phase"] == "Segment 1"][0]
        self.assertEqual(segment["cells"][0]["text"], "35,0")
        # Ctrl+Insert copies the segment behind it; the arrow keys go from row to row.
        depth.send_keys(Keys.CONTROL, Keys.INSERT)
        self.assertEqual(self.run_script("return document.querySelectorAll('#Segments tbody tr').length"), 2)
        self.assertEqual(self.run_script("return document.getElementById('Segments-1-0').value"), "35")
        self.driver.find_element("id", "Segments-0-1").send_keys(Keys.ARROW_DOWN)
        self.assertEqual(self.run_script("return document.activeElement.id"), "Segments-1-1")
        second = self.driver.find_element("id", "Segments-1-0")
        second.send_keys(Keys.CONTROL, "a")
        second.send_keys("18")
        self.assertIn("Segment 2", [p["phase"] for p in self.shown()["phases"]])
        # Ctrl+Up takes the 18 m segment before the 35 m one, and the dive follows the new order.
        second.send_keys(Keys.CONTROL, Keys.ARROW_UP)
        self.assertEqual(self.run_script("return [0, 1].map((r) => document.getElementById(`Segments-${r}-0`).value)"),
                         ["18", "35"])
        self.assertEqual(self.run_script("return document.activeElement.id"), "Segments-0-0")
        segments = [p for p in self.shown()["phases"] if p["phase"].startswith("Segment ")]
        self.assertEqual([p["cells"][0]["text"] for p in segments], ["18,0", "35,0"])
        self.driver.find_element("id", "SegmentDown").click()
        self.assertEqual(self.run_script("return [0, 1].map((r) => document.getElementById(`Segments-${r}-0`).value)"),
                         ["35", "18"])
        self.driver.find_element("id", "Segments-1-0").send_keys(Keys.CONTROL, Keys.DELETE)
        self.assertEqual(self.run_script("return document.querySelectorAll('#Segments tbody tr').length"), 1)
        self.assertNotIn("Segment 2", [p["phase"] for p in self.shown()["phases"]])
        # The only segment stays.
        self.driver.find_element("id", "RemoveSegment").click()
        self.assertEqual(self.run_script("return document.querySelectorAll('#Segments tbody tr').length"), 1)

    def test_a_cell_that_is_no_number_is_said_and_nothing_is_shown_as_current(self):
        from selenium.webdriver.common.keys import Keys
        # Typed key by key: the last key turns a cell that makes a plan into one that makes none.
        for cell, good, last, said in (("Segments-0-0", "3", "x", "Segment 1, Tiefe: keine Zahl"),
                                       ("GfHigh", "75", Keys.BACKSPACE + Keys.BACKSPACE, "GF high: keine Zahl"),
                                       ("AscentRate", "10", "1", "Aufstiegsrate: nicht 0,1 bis 100 m/min"),
                                       ("BailoutGas", "10", "1", "Bailout-Gas: über 100 %")):
            with self.subTest(cell):
                self.open_plan("de", "passive")
                box = self.driver.find_element("id", cell)
                box.send_keys(Keys.CONTROL, "a")
                box.send_keys(good)
                before = self.shown()
                self.assertTrue(before["current"])
                self.assertEqual(before["cellProblems"], "")
                box.send_keys(last)
                page = self.shown()
                self.assertEqual(page["cellProblems"], said)
                self.assertEqual(self.run_script(f"return document.getElementById('{cell}').dataset.problem"), "true")
                self.assertFalse(page["current"])
                self.assertTrue(page["notCurrent"].startswith("Nicht aktuell"), page["notCurrent"])
                # The last results stay in view, greyed, none red and none current.
                self.assertEqual(page["phases"], [{"phase": r["phase"], "cells": [dict(f, red=False) for f in r["cells"]]}
                                                  for r in before["phases"]])
                self.assertIn(True, [f["red"] for r in before["rigCheck"] + before["totals"] for f in [r]])
                self.assertEqual({tuple(o) for o in page["outputs"]}, {("false", "false")})
                self.assertEqual(page["profileCurrent"], "false")

    def test_screenshots(self):
        import test_web
        if not test_web.ARGS.screenshots:
            self.skipTest("no --screenshots folder")
        out = Path(test_web.ARGS.screenshots)
        out.mkdir(parents=True, exist_ok=True)
        for name, width, height, scale in (("phone", 390, 844, 3), ("desktop", 1280, 800, 1)):
            with self.subTest(name):
                self.size(width, height, scale)
                self.open_plan("de", "passive")
                for part in ("DivePlan", "Profile"):
                    self.run_script(f"document.getElementById('{part}').scrollIntoView()")
                    path = out / f"{test_web.ARGS.browser}-{name}-{part}.png"
                    self.assertTrue(self.driver.get_screenshot_as_file(str(path)), path)

    def size(self, width, height, scale):
        import test_web
        if test_web.ARGS.browser == "chromium":
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": scale, "mobile": scale > 1})
        else:
            self.driver.set_window_size(width, height)

    def test_the_calculators_values_not_current_leave_the_dive_not_current(self):
        from selenium.webdriver.common.keys import Keys
        self.open_plan("de", "passive")
        box = self.driver.find_element("id", "fo2dosi_box")
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys("x")
        page = self.shown()
        self.assertFalse(page["current"])
        self.assertTrue(page["notCurrent"].startswith("Nicht aktuell: die Werte des Rechners"), page["notCurrent"])
        self.assertEqual({tuple(o) for o in page["outputs"]}, {("false", "false")})
        box.send_keys(Keys.BACKSPACE, "32")
        page = self.shown()
        self.assertTrue(page["current"])
        self.assertTrue(page["rigSummary"].startswith("Dosiergas 32,0 % O2"), page["rigSummary"])


if __name__ == "__main__":
    main()
