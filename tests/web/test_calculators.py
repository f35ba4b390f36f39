#!/usr/bin/env python3
"""The page's calculators against the desktop: the results over the desktop's walk
(tests/web/shown-states.txt, text, red, not current, name and words) and the controls through keys
and typing. Run as test_web.py is run:

  tests/web/test_calculators.py --site build-web/site --browser chromium|webkit

Not yet part of make web-test: the page gets its calculators once the core holds each calculator's
state with the user's operations; until then these fail on the page (no control named Tmax).
"""
import sys
from pathlib import Path

import browsers
import shownstates
import test_web

WALK = Path(__file__).with_name("walk.js").read_text(encoding="utf-8")


class CalculatorTest(test_web.BrowserCase):
    def test_results_equal_the_desktops_over_its_walk(self):
        for walk in shownstates.walks():
            with self.subTest(f"{walk['calculator']} {walk['language']}"):
                self.open(f"?lang={walk['language']}")
                if walk["calculator"] == "active":
                    self.driver.find_element("id", "AktiveScr").click()
                states = walk["states"]
                differences = []
                for start in range(0, len(states), 250):
                    differences += self.run_script(WALK, states[start:start + 250], start == 0)
                    if differences:
                        break
                self.assertEqual(differences, [])

    def look(self, ids):
        return self.run_script("""return arguments[0].map((id) => {
            const e = document.getElementById(id);
            return e.tagName === 'INPUT' ? e.value : [e.textContent, e.dataset.red, e.getAttribute('aria-description')];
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
        tmax.send_keys(Keys.END)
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
        self.assertEqual(self.run_script("return document.getElementById('fo2dosi_box').dataset.refused"), "true")
        self.assertEqual(self.run_script("return window.mixolantErrorLog.length > 0"), True)



if __name__ == "__main__":
    test_web.main(sys.modules[__name__])
