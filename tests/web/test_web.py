#!/usr/bin/env python3
"""The web page in a real browser: it loads under its own Content-Security-Policy, computes with its
server stopped, is installable, and looks right on a phone and on a desktop.

  tests/web/test_web.py --site build-web/site --browser chromium|webkit [--screenshots DIR]
"""
import argparse
import base64
import json
import re
import shutil
import tempfile
import sys
import time
import unittest
from pathlib import Path

import browsers
import shownstates

WALK = Path(__file__).with_name("walk.js").read_text(encoding="utf-8")
NOT_YET = []

ARGS = None


class BrowserCase(unittest.TestCase):
    """The site served, one browser for all tests of a class, and ways to drive the page."""

    @classmethod
    def setUpClass(cls):
        cls.server = browsers.SiteServer(ARGS.site)
        cls.server.start()
        cls.driver = browsers.BROWSERS[ARGS.browser]()

    @classmethod
    def tearDownClass(cls):
        browsers.quit(cls.driver)
        cls.server.stop()

    def open(self, query=""):
        self.driver.get(self.server.url + query)
        browsers.wait_for(self.driver, "return document.getElementById('page').dataset.ready === 'true'")

    def run_script(self, script, *args):
        return self.driver.execute_script(script, *args)



class PageTest(BrowserCase):
    def test_page_loads_under_its_policy_without_a_violation(self):
        self.open()
        policy = self.run_script(
            "return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').content")
        self.assertEqual(policy, "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'")
        self.assertEqual(self.run_script("return window.mixolantPolicyViolations"), [])

    def test_results_text_red_and_name_equal_the_desktops_over_its_walk(self):
        # Every slider's position and value label, and every calculator result's text, red,
        # whether it is current and its screen-reader name, after each of the desktop's steps; and
        # what each step's error boxes said.
        for walk in shownstates.walks():
            with self.subTest(f"{walk['calculator']} {walk['language']}"):
                self.open(f"?lang={walk['language']}")
                if walk["calculator"] == "active":
                    self.driver.find_element("id", "AktiveScr").click()
                states = walk["states"]
                differences = []
                for start in range(0, len(states), 250):
                    differences += self.run_script(WALK, states[start:start + 250], start == 0,
                                                   {"skip": NOT_YET, "fields": 5, "errors": True})
                    if differences:
                        break
                self.assertEqual(differences, [])

    def look(self, ids):
        return self.run_script("""return arguments[0].map((id) => {
            const e = document.getElementById(id);
            return e.tagName === 'INPUT' ? e.value : [e.textContent, e.dataset.red];
        });""", ids)

    def step(self, id, value):
        self.run_script("""const e = document.getElementById(arguments[0]); e.value = arguments[1];
            e.dispatchEvent(new Event('input', {bubbles: true}));""", id, value)

    def test_controls_through_keys_and_typing(self):
        from selenium.webdriver.common.keys import Keys
        results = ["Label21", "Label42", "Label36"]
        # Three presses of the right arrow are three steps of one metre, as on the desktop; what the
        # results then show is what the slider at that position shows.
        self.open("?lang=de")
        start = int(self.look(["Tmax"])[0])
        tmax = self.driver.find_element("id", "Tmax")
        tmax.send_keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        keyed = self.look(["Tmax"] + results)
        self.assertEqual(keyed[0], str(start + 3))
        self.open("?lang=de")
        self.step("Tmax", str(start + 3))
        self.assertEqual(self.look(["Tmax"] + results), keyed)
        self.open("?lang=de")
        self.assertNotEqual(self.look(results), keyed[1:], "three steps deeper changed no result")

        # A bound typed key by key limits the slider: End then takes it there.
        upper = self.driver.find_element("id", "Tmax_h")
        upper.send_keys(Keys.CONTROL, "a")
        upper.send_keys("45")
        self.driver.find_element("id", "Tmax").send_keys(Keys.END)
        self.assertEqual(self.look(["Tmax"])[0], "45")
        self.assertEqual(self.run_script("return document.getElementById('Tmax').max"), "45")

        # A list's text typed: the results follow it; text that is no number is said, in place.
        before = self.look(results)
        box = self.driver.find_element("id", "fo2dosi_box")
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys("50")
        after = self.look(results)
        self.assertNotEqual(before, after)
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys("x")
        # Text that is no number: the results keep their texts, none of them current and none red
        # (a result that no longer belongs to its inputs is never shown as a verdict).
        self.assertEqual([text for text, red in self.look(results)], [text for text, red in after])
        self.assertIn("true", [red for text, red in after])
        self.assertEqual([red for text, red in self.look(results)], ["false"] * len(results))
        self.assertEqual(self.run_script(
            "return ['Label18', 'Label21'].map((id) => document.getElementById(id).dataset.current)"), ["false", "false"])

    def test_a_bound_that_is_no_number_is_said_and_changes_nothing(self):
        self.open("?lang=de")
        before = self.run_script("return document.getElementById('Tmax').max")
        self.step("Tmax_h", "6x")
        self.assertEqual(self.run_script("return document.getElementById('Form2-message').textContent"),
                         "'6x' ist kein gültiger Integerwert.")
        self.assertEqual(self.run_script("return document.getElementById('Tmax').max"), before)
        self.step("Tmax_h", "70")
        self.assertEqual(self.run_script("return document.getElementById('Form2-message').textContent"), "")
        self.assertEqual(self.run_script("return document.getElementById('Tmax').max"), "70")

    def test_depth_chart_draws_the_cores_curves_and_none_while_stale(self):
        self.open("?lang=de")
        curves = "return [...document.querySelectorAll('#Form2-chart polyline')].map((p) => p.getAttribute('points').split(' ').length)"
        drawn = self.run_script(curves)
        self.assertEqual(len(drawn), 2, drawn)  # the pO2 and the O2 fraction, each without a gap here
        self.assertTrue(all(n > 100 for n in drawn), drawn)
        self.step("fo2dosi_box", "x")
        self.assertEqual(self.run_script(curves), [])
        self.step("fo2dosi_box", "40")
        self.assertEqual(self.run_script(curves), drawn)

    def test_language_by_address_and_switch(self):
        for query, language in (("?lang=de", "de"), ("?lang=en", "en")):
            with self.subTest(query):
                self.open(query)
                self.assertEqual(self.run_script("return document.documentElement.lang"), language)
        self.open("?lang=de")
        self.driver.find_element("id", "language").click()
        browsers.wait_for(self.driver, "return document.documentElement.lang === 'en'")
        self.assertIn("lang=en", self.driver.current_url)
        self.assertEqual(self.driver.find_element("id", "language").text, "DE")

    def test_page_loads_and_computes_with_its_server_stopped(self):
        self.open()
        browsers.wait_for(self.driver, "return navigator.serviceWorker.controller !== null"
                          " || (location.reload(), false)", 30)
        browsers.wait_for(self.driver, "return document.getElementById('page').dataset.ready === 'true'")
        self.server.stop()
        try:
            self.assertFalse(self.server.reachable())
            self.open()
            self.assertEqual(self.run_script("return window.mixolantOffline"), True,
                             "the page was not served by its service worker")
            # The core, from the cache, computes: a number text with the German separator, rounded
            # half away from zero as the desktop rounds it.
            self.assertEqual(self.run_script("return window.mixolantCore.fixedText(1.25, 1, ',')"), "1,3")
            self.assertEqual(self.run_script("return window.mixolantCore.fixedText(-0.04, 1, '.')"), "0.0")
            self.assertEqual(self.run_script("return window.mixolantPolicyViolations"), [])
        finally:
            self.server.start()

    def test_a_new_build_replaces_the_cache(self):
        # A copy of the site, served, then changed as a new build changes it: another content,
        # another cache name in the service worker.
        copy = Path(tempfile.mkdtemp(prefix="mixolant-site-")) / "site"
        shutil.copytree(ARGS.site, copy)
        server = browsers.SiteServer(str(copy))
        server.start()
        try:
            self.driver.get(server.url)
            keys = "return caches.keys().then((k) => k.join(' '))"
            worker = (copy / "sw.js").read_text(encoding="utf-8")
            old = re.search(r'const VERSION = "([0-9a-f]+)"', worker).group(1)
            browsers.wait_for(self.driver, f"return caches.keys().then((k) => k.join(' ') === 'mixolant-{old}')", 30)
            (copy / "style.css").write_text((copy / "style.css").read_text() + "\n/* a new build */\n")
            (copy / "sw.js").write_text(worker.replace(old, "0" * 16), encoding="utf-8")
            self.driver.get(server.url)
            self.run_script("navigator.serviceWorker.getRegistration().then((r) => r && r.update())")
            browsers.wait_for(self.driver, f"return caches.keys().then((k) => k.join(' ') === 'mixolant-{'0' * 16}')", 30)
            cached = self.run_script("""return caches.open('mixolant-' + '0'.repeat(16))
                .then((c) => c.match('style.css')).then((r) => r.text())""")
            self.assertIn("a new build", cached)
            self.assertEqual(self.run_script(keys), "mixolant-" + "0" * 16)
        finally:
            server.stop()
            shutil.rmtree(copy.parent, ignore_errors=True)

    def test_installable(self):
        if ARGS.browser != "chromium":
            self.skipTest("installability is reported by Chromium only")
        self.open()
        browsers.wait_for(self.driver, "return navigator.serviceWorker.controller !== null"
                          " || (location.reload(), false)", 30)
        errors = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors.get("installabilityErrors"), [])
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest.get("errors"), [])

    def test_screenshots(self):
        if not ARGS.screenshots:
            self.skipTest("no --screenshots folder")
        out = Path(ARGS.screenshots)
        out.mkdir(parents=True, exist_ok=True)
        for name, width, height, scale in (("phone", 390, 844, 3), ("desktop", 1280, 800, 1)):
            with self.subTest(name):
                self.size(width, height, scale)
                self.open()
                path = out / f"{ARGS.browser}-{name}.png"
                self.assertTrue(self.driver.get_screenshot_as_file(str(path)), path)

    def size(self, width, height, scale):
        if ARGS.browser == "chromium":
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": scale, "mobile": scale > 1})
        else:
            self.driver.set_window_size(width, height)


PLANS = Path(__file__).with_name("plans")
# What `mixolant --compute` of the native build prints for a plan with a dive (make web-golden).
COMPUTED = PLANS / "computed"


def subprocess_compute(path):
    return (COMPUTED / (path.stem + ".json")).read_text(encoding="utf-8")

# Every input's value and every result's text and red of the calculator shown, and which one that is.
SNAPSHOT = """return [document.getElementById('AktiveScr').getAttribute('aria-pressed'),
    ...[...document.querySelectorAll('#page [id]')].map((e) => [e.id,
        e.tagName === 'INPUT' ? e.value : e.textContent, e.dataset.red || '', e.max || '', e.min || ''])];"""


class PlanFileTest(BrowserCase):
    """Plans opened by the file picker and by a drop onto the page, refused, and saved."""

    def handled(self):
        return int(self.run_script("return document.getElementById('PlanFiles').dataset.handled || '0'"))

    def drop(self, name, data):
        before = self.handled()
        self.run_script("""const bytes = Uint8Array.from(atob(arguments[1]), (c) => c.charCodeAt(0));
            const transfer = new DataTransfer();
            transfer.items.add(new File([bytes], arguments[0]));
            document.getElementById('page').dispatchEvent(
                new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));""",
                        name, base64.b64encode(data).decode("ascii"))
        browsers.wait_for(self.driver, "return (document.getElementById('PlanFiles').dataset.handled || '0')"
                          " !== arguments[0]", 20, str(before))

    def pick(self, path):
        before = self.handled()
        self.driver.find_element("id", "PlanFile").send_keys(str(path))
        browsers.wait_for(self.driver, "return (document.getElementById('PlanFiles').dataset.handled || '0')"
                          " !== arguments[0]", 20, str(before))

    def message(self):
        return self.run_script("return document.getElementById('PlanMessage').textContent")

    def saved(self):
        # What the download would hold: the Blob handed to the link, and the name it suggests.
        return self.run_script("""const done = arguments[arguments.length - 1];
            const create = URL.createObjectURL;
            let blob = null;
            URL.createObjectURL = (b) => { blob = b; return create.call(URL, b); };
            const click = HTMLAnchorElement.prototype.click;
            let name = null;
            HTMLAnchorElement.prototype.click = function () { name = this.download; };
            document.getElementById('SavePlan').click();
            URL.createObjectURL = create;
            HTMLAnchorElement.prototype.click = click;
            if (!blob) { done([null, document.getElementById('PlanMessage').textContent]); return; }
            blob.arrayBuffer().then((b) => done([Array.from(new Uint8Array(b)), name]));""", async_script=True)

    def run_script(self, script, *args, async_script=False):
        if async_script:
            return self.driver.execute_async_script(script, *args)
        return self.driver.execute_script(script, *args)

    def test_a_plan_opened_shows_what_the_desktop_computes_for_it(self):
        expected = json.loads((PLANS / "expected-results.json").read_text(encoding="utf-8"))
        for name, how in (("passive-deeper.mixolant", "drop"), ("active-dive.mixolant", "pick"),
                          ("passive-deeper.mixolant", "pick")):
            with self.subTest(f"{name} by {how}"):
                self.open("?lang=de")
                if how == "drop":
                    self.drop(name, (PLANS / name).read_bytes())
                else:
                    self.pick(PLANS / name)
                self.assertEqual(self.message(), "")
                calculator = expected[name]["calculator"]
                self.assertEqual(self.run_script("return document.getElementById('AktiveScr').getAttribute('aria-pressed')"),
                                 str(calculator == "active").lower())
                shown = self.run_script("""return arguments[0].map(([id]) => {
                    const e = document.getElementById(id); return [id, e.textContent, e.dataset.red === 'true']; });""",
                                        expected[name]["results"])
                self.assertEqual(shown, expected[name]["results"])

    def test_a_bad_plan_is_refused_with_the_desktops_message_and_changes_nothing(self):
        good = (PLANS / "passive-deeper.mixolant").read_bytes()
        refused = "Der Plan „%s“ lässt sich nicht öffnen.\n%s"
        rows = (
            ("bad-keys.mixolant", (PLANS / "bad-keys.mixolant").read_bytes(),
             "Der Schlüssel „inputs.surfacePressure“ fehlt."),
            ("notes.mixolant", b"Tiefe 30 m\n", "Die Datei ist kein gültiges JSON (Fehler bei Byte 1)."),
            ("cut.mixolant", good[:40], "Die Datei ist kein gültiges JSON (Fehler bei Byte 41)."),
            ("binary.mixolant", bytes(range(256)) * 16, "Die Datei ist kein gültiges JSON (Fehler bei Byte 1)."),
            ("big.mixolant", b" " * 70000 + good,
             f"Die Datei ist mit {70000 + len(good)} Bytes zu groß für einen Plan (höchstens 65536 Bytes)."),
            ("twice.mixolant", good.replace(b'"k": {', b'"k": {"value": 21, '),
             "Die Datei enthält den Schlüssel „inputs.k.value“ mehrmals."),
            ("dump.mixolant", good.replace(b'"inverseDumpRatio": {"value": 8, "min": 5,', b'"inverseDumpRatio": {"value": 0, "min": 0,'),
             "Mit diesen Eingaben lässt sich nicht rechnen: Gleitkommadivision durch Null."),
        )
        for name, data, problem in rows:
            with self.subTest(name):
                self.open("?lang=de")
                self.driver.find_element("id", "Tmax").send_keys("\ue014")  # one step right: not the start
                before = self.run_script(SNAPSHOT)
                self.drop(name, data)
                self.assertEqual(self.message(), refused % (name, problem))
                self.assertEqual(self.run_script(SNAPSHOT), before)

    def test_a_refused_plan_speaks_english_in_english(self):
        self.open("?lang=en")
        self.drop("notes.mixolant", b"Tiefe 30 m\n")
        self.assertEqual(self.message(), "The plan “notes.mixolant” cannot be opened.\n"
                         "The file is not valid JSON (error at byte 1).")

    def test_saving_writes_the_bytes_the_desktop_writes(self):
        for name in ("passive-deeper.mixolant", "active-dive.mixolant"):
            with self.subTest(name):
                written = (PLANS / name).read_bytes()
                self.open("?lang=de")
                self.pick(PLANS / name)
                data, file_name = self.saved()
                self.assertEqual(bytes(data), written)
                self.assertEqual(file_name, "Plan passives SCR.mixolant" if "passive" in name
                                 else "Plan aktives SCR.mixolant")
        # One step deeper on the page: the plan saved is the file with the depth one metre deeper and
        # K back at 25, as the desktop's maximum depth puts it back; the rest as it was.
        self.open("?lang=de")
        self.pick(PLANS / "passive-deeper.mixolant")
        self.driver.find_element("id", "Tmax").send_keys("\ue014")
        data, _ = self.saved()
        self.assertEqual(bytes(data), (PLANS / "passive-deeper.mixolant").read_bytes().replace(
            b'"maxDepth": {"value": 45', b'"maxDepth": {"value": 46').replace(b'"k": {"value": 20', b'"k": {"value": 25'))
        # The start state, saved, is the desktop's start plan.
        self.open("?lang=de")
        data, _ = self.saved()
        self.assertIn(b'"maxDepth": {"value": 30, "min": 10, "max": 60}', bytes(data))
        # A list that holds no number: no plan, and the desktop's words why.
        self.step("fo2dosi_box", "x")
        data, problem = self.saved()
        self.assertIsNone(data)
        self.assertTrue(problem.startswith("Der Plan lässt sich nicht speichern.\n"), problem)
        self.assertIn("'x' ist kein gültiger Gleitkommawert.", problem)

    def test_the_download_arrives_under_the_pages_policy(self):
        if ARGS.browser != "chromium":
            self.skipTest("downloads are looked at in Chromium only")
        folder = Path(tempfile.mkdtemp(prefix="mixolant-downloads-"))
        try:
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(folder)})
            self.open("?lang=de")
            self.pick(PLANS / "active-dive.mixolant")
            self.driver.find_element("id", "SavePlan").click()
            target = folder / "Plan aktives SCR.mixolant"
            for _ in range(200):
                if target.exists() and target.stat().st_size > 0:
                    break
                time.sleep(0.05)
            self.assertEqual(target.read_bytes(), (PLANS / "active-dive.mixolant").read_bytes())
            self.assertEqual(self.run_script("return window.mixolantPolicyViolations"), [])
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def dive_shown(self):
        # The dive plan as the page shows it: hidden or not, every segment cell and setting as typed,
        # the last stop and the rig's choice.
        return self.run_script("""const root = document.getElementById('DivePlan');
            const own = document.getElementById('RigOwnNozzle');
            return {hidden: root.hidden,
                    cells: [...root.querySelectorAll('input.cell')].map((c) => c.value),
                    settings: Object.fromEntries([...root.querySelectorAll('input.setting')].map((e) => [e.id, e.value])),
                    lastStop: document.getElementById('LastStop').value,
                    own: own ? own.checked : null};""")

    def test_a_plan_with_a_dive_shows_it_and_one_without_hides_the_dive_plan(self):
        # Each plan's dive in the cells, written shortest with the page's separator; the own nozzle
        # chosen where the dive brings its own dosage.
        rows = (
            ("de", "active-dive.mixolant", ["30", "20", "0,5", "2", "18", "15,5", "0,4", "1,6"],
             {"DescentRate": "18", "AscentRate": "9", "GfLow": "30", "GfHigh": "75", "BailoutGas": "50",
              "BailoutCylinder": "7", "BailoutFill": "200", "BailoutReserve": "50", "BailoutSac": "20"}, "3", False),
            ("en", "active-own-dive.mixolant", ["30", "20", "0.5", "2", "18", "15.5", "0.4", "1.6"],
             {"OwnFlow": "15", "OwnGas": "32"}, "3", True),
            ("de", "passive-dive.mixolant", ["40", "25", "0,5", "2", "21", "15,5", "0,4", "1,6"],
             {"GfLow": "30", "GfHigh": "75"}, "6", None),
        )
        for language, name, cells, settings, last_stop, own in rows:
            with self.subTest(name):
                self.open(f"?lang={language}")
                self.pick(PLANS / name)
                self.assertEqual(self.message(), "")
                shown = self.dive_shown()
                self.assertFalse(shown["hidden"])
                self.assertEqual(shown["cells"], cells)
                for setting, text in settings.items():
                    self.assertEqual(shown["settings"][setting], text, setting)
                self.assertEqual(shown["lastStop"], last_stop)
                self.assertEqual(shown["own"], own)
                # What the page computes of it is what the command line computes of the file.
                figures = json.loads(self.run_script("return document.getElementById('DivePlan').dataset.figures"))
                computed = json.loads(subprocess_compute(PLANS / name))["dive"]
                self.assertEqual(figures["runtime"], computed["runtime"])
                self.assertEqual(figures["stops"], computed["stops"])
                self.assertEqual(figures["bailout"]["gasNeeded"], computed["bailout"]["gasNeeded"])
        # A plan without a dive hides the dive plan (its cells kept, as the desktop's window keeps
        # them) and is saved without one; "Tauchgang planen…" shows it again, and it saves again.
        self.open("?lang=de")
        self.pick(PLANS / "active-dive.mixolant")
        self.driver.find_element("id", "PassiveScr").click()
        self.pick(PLANS / "passive-deeper.mixolant")
        self.assertTrue(self.dive_shown()["hidden"])
        data, _ = self.saved()
        self.assertEqual(bytes(data), (PLANS / "passive-deeper.mixolant").read_bytes())
        button = self.driver.find_element("id", "PlanDive")
        self.assertEqual(button.text, "Tauchgang planen…")
        button.click()
        self.assertFalse(self.dive_shown()["hidden"])
        data, _ = self.saved()
        self.assertIn(b'"dive": {', bytes(data))

    def test_saving_writes_the_pages_dive_as_the_desktop_writes_it(self):
        # Opened and saved again: the desktop's own bytes (it wrote these files).
        for name in ("active-own-dive.mixolant", "passive-dive.mixolant"):
            with self.subTest(name):
                self.open("?lang=de")
                self.pick(PLANS / name)
                data, _ = self.saved()
                self.assertEqual(bytes(data), (PLANS / name).read_bytes())
        # A cell typed on the page is the dive saved; the rig back to the calculator's drops the own dosage.
        self.open("?lang=de")
        self.pick(PLANS / "active-own-dive.mixolant")
        self.step("Segments-1-1", "12,25")
        self.step("GfHigh", "80")
        self.driver.find_element("id", "RigFromCalculator").click()
        data, _ = self.saved()
        expected = (PLANS / "active-own-dive.mixolant").read_bytes().replace(
            b'"minutes": 15.5', b'"minutes": 12.25').replace(b'"gfHigh": 75', b'"gfHigh": 80').replace(
            b'    "flow": 15,\n    "gas": 32,\n', b'')
        self.assertEqual(bytes(data), expected)
        # A cell without a number refuses the save and names every such cell, the dive's before the
        # calculator's lists (the desktop asks its dive window first).
        rows = (
            ("de", [("Segments-1-0", "")], "Segment 2, Tiefe: keine Zahl"),
            ("de", [("Segments-0-2", "x"), ("GfLow", "90"), ("fo2dosi_box", "x")],
             "Segment 1, O2-Verbrauch min: keine Zahl; GF low: über GF high"),
            ("en", [("BailoutSac", "")], "SAC on bailout: no number"),
        )
        for language, steps, named in rows:
            with self.subTest(f"{language} {steps}"):
                self.open(f"?lang={language}")
                self.pick(PLANS / "passive-dive.mixolant")
                for id, value in steps:
                    self.step(id, value)
                data, problem = self.saved()
                self.assertIsNone(data)
                self.assertEqual(problem, {"de": "Der Plan lässt sich nicht speichern.\n"
                                           "Im Tauchgang hält eine Zelle keine gültige Zahl: %s.",
                                           "en": "The plan cannot be saved.\n"
                                           "A cell of the dive holds no valid number: %s."}[language] % named)

    def step(self, id, value):
        self.run_script("""const e = document.getElementById(arguments[0]); e.value = arguments[1];
            e.dispatchEvent(new Event('input', {bubbles: true}));""", id, value)


def main(module=None):
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--browser", required=True, choices=sorted(browsers.BROWSERS))
    parser.add_argument("--screenshots")
    ARGS, rest = parser.parse_known_args()
    unittest.main(module=module or "__main__", argv=[sys.argv[0], "-v"] + rest)


if __name__ == "__main__":
    main()
