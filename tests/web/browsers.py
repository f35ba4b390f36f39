"""The browsers the web page is tested in, driven through WebDriver, and the site's server.

Chromium runs headless; WebKitGTK's MiniBrowser needs a display (make web-test runs it under
xvfb-run). Each browser starts with a fresh profile, so no cache or service worker of an earlier run
is in it.
"""
import contextlib
import functools
import http.server
import os
import shutil
import socket
import tempfile
import threading
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service as ChromeService

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
WEBKITDRIVER = "/usr/bin/WebKitWebDriver"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}

    def log_message(self, format, *args):
        pass


class SiteServer:
    """The site on 127.0.0.1 on a free port, which a test can stop and start again."""

    def __init__(self, root):
        self.root = root
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            self.port = probe.getsockname()[1]
        self.httpd = None

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"

    def start(self):
        handler = functools.partial(QuietHandler, directory=self.root)
        http.server.ThreadingHTTPServer.allow_reuse_address = True
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), handler)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None

    def reachable(self):
        with contextlib.suppress(OSError), socket.create_connection(("127.0.0.1", self.port), timeout=1):
            return True
        return False


def chromium():
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    profile = tempfile.mkdtemp(prefix="mixolant-chromium-")
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 f"--user-data-dir={profile}", "--window-size=1280,800"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    driver = webdriver.Chrome(service=ChromeService(CHROMEDRIVER), options=options)
    driver.mixolant_profile = profile  # removed by quit()
    return driver


def quit(driver):
    """Ends the browser and removes the fresh profile it was started with."""
    driver.quit()
    profile = getattr(driver, "mixolant_profile", None)
    if profile:
        shutil.rmtree(profile, ignore_errors=True)


def webkit():
    options = webdriver.WebKitGTKOptions()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    return webdriver.WebKitGTK(executable_path=WEBKITDRIVER, options=options)


BROWSERS = {"chromium": chromium, "webkit": webkit}


def wait_for(driver, script, timeout=20, *args):
    """Runs the script until it returns something true; that value, or an AssertionError."""
    end = time.monotonic() + timeout
    last = None
    while time.monotonic() < end:
        try:
            last = driver.execute_script(script, *args)
        except WebDriverException:
            last = None
        if last:
            return last
        time.sleep(0.05)
    raise AssertionError(f"still {last!r} after {timeout} s: {script}")
