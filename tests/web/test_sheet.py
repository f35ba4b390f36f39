#!/usr/bin/env python3
"""The plan sheet the web page prints: its print block says what the core's sheet content says for
the state on screen, nothing for results that are not current, and Chromium's print to PDF gives
A4 pages that hold the captions, values and warnings.

  tests/web/test_sheet.py --site build-web/site --browser chromium|webkit
"""
import base64
import re
import subprocess
import tempfile
from pathlib import Path

import browsers
import test_web

# The print block's texts in reading order: a table row's cells blank-joined, each list entry, each
# other element's text; the chart's copy is a drawing, not a text.
BLOCK_LINES = """
const block = document.getElementById(arguments[0] + '-sheet');
const lines = [];
const joined = (cells) => cells.map((c) => c.textContent).filter((t) => t !== '').join(' ');
const walk = (node) => {
  for (const child of node.children) {
    if (child.matches('figure.sheet-chart')) continue;
    if (child.tagName === 'TABLE') {
      lines.push(joined([...child.tHead.rows[0].cells]));
      for (const row of child.tBodies[0].rows) lines.push(joined([...row.cells]));
    } else if (child.tagName === 'UL') {
      for (const item of child.children) lines.push(item.textContent);
    } else if (child.tagName === 'SECTION') {
      walk(child);
    } else {
      lines.push(child.textContent);
    }
  }
};
walk(block);
return {lines, core: block.mixolantSheet,
        red: [...block.querySelectorAll('td.warning')].map((c) => c.textContent),
        band: document.getElementById('Band').textContent};
"""

# What the desktop's sheet says at the start values (tests/shell/tst_plansheet.cpp reads it off the PDF).
PASSIVE_START = [
    "Mixolant für passive SCR (mit konstantem Volumenverhältnis)",
    "max. Einsatztiefe 30 m 10 60",
    "inspiratorischer pO2 0,15 1,4 bar",
    "WARNUNG: inspiratorischer pO2 bei 0 m (min. Einsatztiefe) – 0,15 bar liegt unter 0,16 bar, Hypoxiegefahr.",
    "WARNUNG: Bedarf 1308 l für 60 min – mehr als die 587 l nutzbares Dosiergas.",
    "Der inspiratorische pO2 liegt zwischen 0,16 und 1,6 bar von 0,3 m bis 36,0 m.",
    "Flaschenvolumen 4 l nutzbares Dosiergas 587 l",
]
ACTIVE_START_EN = [
    "Mixolant for active SCR (with constant mass flow dosage)",
    "At both O2 consumptions the pO2 stays within the tolerated range (0.2 to 1.6 bar) from 0.0 m to 40.0 m.",
]


def printed(driver, folder, name):
    """The page printed by Chromium on A4 into folder (a copy beside the screenshots): its path."""
    from selenium.webdriver.common.print_page_options import PrintOptions
    options = PrintOptions()
    options.page_width = 21.0  # cm: A4
    options.page_height = 29.7
    pdf = base64.b64decode(driver.print_page(options))
    path = Path(folder) / name
    path.write_bytes(pdf)
    if test_web.ARGS.screenshots:
        Path(test_web.ARGS.screenshots).mkdir(parents=True, exist_ok=True)
        (Path(test_web.ARGS.screenshots) / name).write_bytes(pdf)
    return path


def collapsed(text):
    return re.sub(r"\s+", " ", text).strip()


class SheetTest(test_web.BrowserCase):
    def step(self, id, value):
        self.run_script("""const e = document.getElementById(arguments[0]); e.value = arguments[1];
            e.dispatchEvent(new Event('input', {bubbles: true}));""", id, value)

    def sheet(self, calculator="Form2"):
        return self.run_script(BLOCK_LINES, calculator)

    def test_print_block_says_what_the_core_says(self):
        cases = (("?lang=de", "Form2", [], PASSIVE_START),
                 ("?lang=de", "Form2", [("fo2dosi_box", "50"), ("Tmax", "60"), ("divetime_box", "5,5")],
                  ["WARNUNG: inspiratorischer pO2 bei 60 m (max. Einsatztiefe) – 3,3 bar liegt über 1,6 bar, Gefahr "
                   "einer Sauerstoffvergiftung.",
                   "WARNUNG: CNS – der höchste pO2 des Plans, 3,3 bar, liegt über 1,6 bar; dafür kennt die "
                   "CNS-Tabelle keine Grenze."]),
                 ("?lang=en", "Form1", [], ACTIVE_START_EN),
                 ("?lang=de", "Form1", [("pomax", "10")],
                  ["WARNUNG: Dosierung (konstanter Massenstrom) -1,0 l/min – keine Lösung – für diese Tiefen und "
                   "pO2-Grenzen hält keine konstante Dosierung den pO2 an beiden Grenzen."]))
        for query, calculator, steps, expected in cases:
            with self.subTest(f"{query} {calculator} {steps}"):
                self.open(query)
                if calculator == "Form1":
                    self.driver.find_element("id", "AktiveScr").click()
                for control, value in steps:
                    self.step(control, value)
                sheet = self.sheet(calculator)
                self.assertTrue(sheet["core"]["printable"])
                self.assertEqual(sheet["lines"], sheet["core"]["lines"])
                for line in expected:
                    self.assertIn(line, sheet["lines"])
                # Red on screen is framed on paper, cell for cell (the dive plan below has pages of its own);
                # the sentence under the chart is the sheet's.
                shown_red = self.run_script(
                    "return [...document.querySelectorAll('output[data-red=\"true\"]')]"
                    ".filter((o) => !o.closest('#DivePlan')).map((o) => o.textContent)")
                self.assertEqual(sorted(sheet["red"]), sorted(shown_red))
                self.assertEqual(sheet["band"], sheet["core"]["sheet"]["band"])

    def test_no_sheet_while_results_are_not_current(self):
        self.open("?lang=de")
        self.step("fo2dosi_box", "x")
        sheet = self.sheet()
        self.assertFalse(sheet["core"]["printable"])
        self.assertEqual(sheet["lines"], ["Kein Plan zum Drucken: 'x' in %O2 im Dosiergas ist keine Zahl."])
        self.assertEqual(sheet["red"], [])
        self.assertTrue(sheet["band"].startswith("Das Diagramm ist nicht aktuell und zeigt keine Kurven: "),
                        sheet["band"])
        self.step("fo2dosi_box", "40")
        self.assertEqual(self.sheet()["lines"][:1], PASSIVE_START[:1])
        # A list of the dosage-gas section without a number: no sheet either.
        self.step("reserve_box", "x")
        self.assertEqual(self.sheet()["lines"], ["Kein Plan zum Drucken: 'x' in Reserve ist keine Zahl."])

    def test_drucken_opens_the_print_dialog(self):
        self.open("?lang=de")
        button = self.driver.find_element("id", "Drucken")
        self.assertEqual(button.text, "Drucken…")
        self.run_script("window.mixolantPrinted = 0; window.print = () => { window.mixolantPrinted += 1; };")
        button.click()
        self.assertEqual(self.run_script("return window.mixolantPrinted"), 1)

    def test_printed_pdf_holds_captions_values_and_warnings(self):
        if test_web.ARGS.browser != "chromium":
            self.skipTest("print to PDF through WebDriver: Chromium only")
        self.open("?lang=de")
        sheet = self.sheet()
        with tempfile.TemporaryDirectory() as folder:
            path = printed(self.driver, folder, "chromium-sheet.pdf")
            text = collapsed(subprocess.run(["pdftotext", "-layout", str(path), "-"], check=True,
                                            capture_output=True, text=True).stdout)
            info = subprocess.run(["pdfinfo", str(path)], check=True, capture_output=True, text=True).stdout
            first = collapsed(subprocess.run(["pdftotext", "-layout", "-l", "1", str(path), "-"], check=True,
                                             capture_output=True, text=True).stdout)
        self.assertRegex(info, r"Page size:\s+595\.\d* x 841\.\d* pts \(A4\)")
        # Each caption, value and warning of the sheet; a table row's cells as pdftotext lays them out.
        for line in PASSIVE_START + sheet["core"]["sheet"]["assumptions"] + [sheet["core"]["sheet"]["disclaimer"]]:
            self.assertIn(collapsed(line), text)
        # The first page carries every warning, the dosage-gas section's too; the section follows on its own.
        for warning in sheet["core"]["sheet"]["warnings"] + sheet["core"]["sheet"]["supplyWarnings"]:
            self.assertIn(warning, first)
        self.assertNotIn(sheet["core"]["sheet"]["supplyTitle"] + " Eingabe", first)
        self.assertIn(sheet["core"]["sheet"]["supplyTitle"] + " Eingabe", text)
        # Nothing of the page around the sheet: no control, no button.
        self.assertNotIn("Aktive SCR", text)
        self.assertNotIn("Drucken", text)


def unbroken(text):
    """Text as collapsed, with a word broken after its hyphen at a line's end made whole again."""
    return re.sub(r"- ", "-", collapsed(text))


class DiveSheetTest(test_web.BrowserCase):
    """The dive's pages of the print block: the desktop's dive pages, after the dosage-gas section."""

    def pick(self, path):
        before = self.run_script("return document.getElementById('PlanFiles').dataset.handled || '0'")
        self.driver.find_element("id", "PlanFile").send_keys(str(path))
        browsers.wait_for(self.driver, "return (document.getElementById('PlanFiles').dataset.handled || '0')"
                          " !== arguments[0]", 20, before)

    def step(self, id, value):
        self.run_script("""const e = document.getElementById(arguments[0]); e.value = arguments[1];
            e.dispatchEvent(new Event('input', {bubbles: true}));""", id, value)

    def blocks(self, calculator):
        return (self.run_script(BLOCK_LINES, calculator),
                self.run_script(BLOCK_LINES, calculator + "-dive"))

    def test_dive_pages_say_what_the_desktops_dive_pages_say(self):
        # Each text of the dive's pages, a table row's cells in order, stands on the desktop's pages
        # of the same plan (its PDF read by `pdftotext -raw`, in the order drawn, without the date
        # line); only the chart is each one's own drawing.
        for name, calculator, title in (("active-own-dive", "Form1", "Tauchgangsplanung (aktive SCR)"),
                                        ("passive-dive", "Form2", "Tauchgangsplanung (passive SCR)")):
            with self.subTest(name):
                self.open("?lang=de")
                self.pick(test_web.PLANS / f"{name}.mixolant")
                sheet, dive = self.blocks(calculator)
                self.assertTrue(sheet["core"]["printable"])
                desktop = unbroken((test_web.PLANS / f"{name}.desktop-sheet.txt").read_text(encoding="utf-8"))
                self.assertEqual(dive["lines"][0], title)
                for line in dive["lines"]:
                    self.assertIn(unbroken(line), desktop)
                core = self.run_script(
                    "return document.getElementById(arguments[0]).mixolantDiveSheet.sheet", f"{calculator}-dive-sheet")
                # Every row of every table and the red of the runtime table as the core says them.
                for key in ("rigCheck", "segments", "settings", "runtime", "totals", "bailout"):
                    for row in core[key]["rows"]:
                        self.assertIn(" ".join(c["text"] for c in row if c["text"]), dive["lines"], key)
                red = [c["text"] for key in ("rigCheck", "runtime", "totals", "bailout")
                       for row in core[key]["rows"] for c in row if c["warning"]]
                self.assertEqual(sorted(dive["red"]), sorted(red))
                self.assertTrue(self.run_script(
                    "return !!document.getElementById(arguments[0]).querySelector('figure.sheet-chart svg.dive-profile')",
                    f"{calculator}-dive-sheet"))
        # The own dosage's settings are printed only for the own nozzle.
        self.open("?lang=de")
        self.pick(test_web.PLANS / "active-own-dive.mixolant")
        self.assertIn("Dosierung der eigenen Düse 15 l/min", self.blocks("Form1")[1]["lines"])
        self.driver.find_element("id", "RigFromCalculator").click()
        self.assertNotIn("Dosierung der eigenen Düse 15 l/min", self.blocks("Form1")[1]["lines"])

    def test_no_dive_pages_without_a_dive_and_no_sheet_for_a_cell_without_a_number(self):
        self.open("?lang=de")
        self.pick(test_web.PLANS / "passive-dive.mixolant")
        self.step("Segments-1-0", "x")
        sheet, dive = self.blocks("Form2")
        self.assertEqual(sheet["lines"], ["Im Tauchgang hält eine Zelle keine gültige Zahl: Segment 2, Tiefe: keine Zahl."])
        self.assertEqual(dive["lines"], [])
        self.step("Segments-1-0", "21")
        sheet, dive = self.blocks("Form2")
        self.assertTrue(sheet["core"]["printable"])
        self.assertEqual(dive["lines"][0], "Tauchgangsplanung (passive SCR)")
        # Results that are not current: no sheet, and no dive pages either.
        self.step("fo2dosi_box", "x")
        sheet, dive = self.blocks("Form2")
        self.assertFalse(sheet["core"]["printable"])
        self.assertEqual(dive["lines"], [])
        self.step("fo2dosi_box", "32,5")
        # A plan without a dive hides the dive plan: the sheet has no dive pages.
        self.pick(test_web.PLANS / "passive-deeper.mixolant")
        sheet, dive = self.blocks("Form2")
        self.assertTrue(sheet["core"]["printable"])
        self.assertEqual(dive["lines"], [])

    def test_printed_pdf_has_the_dive_after_the_dosage_gas_section(self):
        if test_web.ARGS.browser != "chromium":
            self.skipTest("print to PDF through WebDriver: Chromium only")
        self.open("?lang=de")
        self.pick(test_web.PLANS / "active-own-dive.mixolant")
        sheet, dive = self.blocks("Form1")
        with tempfile.TemporaryDirectory() as folder:
            path = printed(self.driver, folder, "chromium-dive-sheet.pdf")
            pages = int(re.search(r"Pages:\s+(\d+)", subprocess.run(["pdfinfo", str(path)], check=True,
                                                                     capture_output=True, text=True).stdout)[1])
            # In the order drawn, so that a cell wrapped over lines reads whole.
            page_texts = [collapsed(subprocess.run(["pdftotext", "-raw", "-f", str(n), "-l", str(n), str(path), "-"],
                                                   check=True, capture_output=True, text=True).stdout)
                          for n in range(1, pages + 1)]
        supply = sheet["core"]["sheet"]["supplyTitle"] + " Eingabe"
        supply_page = next(n for n, text in enumerate(page_texts) if supply in text)
        dive_page = next(n for n, text in enumerate(page_texts) if "Tauchgangsplanung (aktive SCR)" in text)
        self.assertGreater(supply_page, 0)
        self.assertGreater(dive_page, supply_page)
        text = unbroken(" ".join(page_texts[dive_page:]))
        for line in dive["lines"]:
            self.assertIn(unbroken(line), text)
        self.assertNotIn("Segment einfügen", " ".join(page_texts))

if __name__ == "__main__":
    test_web.main()
