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


if __name__ == "__main__":
    test_web.main(sys.modules[__name__])
