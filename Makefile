# Set-up, build and test entry points. Everything runs from a fresh Debian machine.

# ARCH=arm64: a cross build for that Debian architecture in build-$(ARCH), whose tests run under
# qemu-user (e.g. make package ARCH=arm64). Empty: a build for this machine.
ARCH ?=
TOOLCHAIN_arm64 = cmake/toolchain-aarch64-linux-gnu.cmake
ifneq ($(ARCH),)
ifeq ($(TOOLCHAIN_$(ARCH)),)
$(error ARCH=$(ARCH): no cross build for it (known: arm64))
endif
BUILD_DIR ?= build-$(ARCH)
endif
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

# ON turns compiler warnings into errors (CI sets it).
WERROR ?= OFF
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DMIXOLANT_WERROR=$(WERROR)
ifneq ($(ARCH),)
CMAKE_FLAGS += -DCMAKE_TOOLCHAIN_FILE=$(TOOLCHAIN_$(ARCH))
endif

PREFIX ?= /usr/local
SAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = parse_integer parse_decimal format_fixed read_plan read_decimal write_decimal

.PHONY: all deps configure build run test soak-random validate golden portability-check translations bench install uninstall package soak-asan fuzz fresh-check arm64-check arm64-build clean

all: build

deps:
	@scripts/install-deps
ifneq ($(ARCH),)
	@scripts/install-portability-deps $(ARCH)
endif

# Configures again when the build type or WERROR differ from the last successful configure (the stamp
# names them), or when that configure failed (no stamp is written then).
CONFIG_STAMP = $(BUILD_DIR)/.configured-$(BUILD_TYPE)-werror-$(WERROR)
$(CONFIG_STAMP): | deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	rm -f $(BUILD_DIR)/.configured-*
	touch $@

configure: deps $(CONFIG_STAMP)

# TARGETS: only these CMake targets (all when empty).
build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) $(if $(TARGETS),--target $(TARGETS))

run: build
	./$(BUILD_DIR)/mixolant

# The soak in it plays its fixed seeds, the same on every run.
test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The soak with new random seeds, each printed (a failure names its own); MIXOLANT_SOAK_SEED=<seed>
# repeats one.
soak-random: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen MIXOLANT_SOAK_SEED=$${MIXOLANT_SOAK_SEED:-random} \
	  ctest --output-on-failure -L soak

# Writes docs/validation.md: every shown result against an independent reference, the formulas
# against published tables, the real gas and the oxygen exposure against independent references;
# fails when a row is outside its tolerance.
validate: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target mixolant_validate
	./$(BUILD_DIR)/validation/mixolant_validate --output docs/validation.md \
	  --portability $(BUILD_DIR)/portability-results.txt

# portability/golden.txt: the x87 results that every other target is compared with. Written here, on
# x86-64, whenever the arithmetic changes on purpose; review the diff before committing it.
golden: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target golden
	./$(BUILD_DIR)/portability/golden --write > portability/golden.txt

# The arithmetic on every target this machine can run (x87, the software type, ARM64 under qemu,
# Windows under wine, WebAssembly under node) against portability/golden.txt; installs what it needs.
portability-check: deps
	WERROR=$(WERROR) JOBS=$(JOBS) RESULTS=$(BUILD_DIR)/portability-results.txt scripts/portability-check

# Brings every text marked for translation under src/ into translations/mixolant_en.ts (lupdate):
# new texts arrive unfinished, texts gone from the sources leave. The test tst_translations names
# every entry still to be translated.
translations: configure
	cmake --build $(BUILD_DIR) --target update_translations

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# Removes what the last install put in place (CMake's install manifest).
uninstall:
	@[ -f $(BUILD_DIR)/install_manifest.txt ] || { echo "nothing installed from $(BUILD_DIR)"; exit 1; }
	xargs -r -d '\n' rm -fv < $(BUILD_DIR)/install_manifest.txt

# A Debian package in $(BUILD_DIR): apt install ./$(BUILD_DIR)/mixolant_*.deb
# (with ARCH=arm64: build-arm64/mixolant_*_arm64.deb)
package: build
	cd $(BUILD_DIR) && cpack -G DEB

bench: build
	./$(BUILD_DIR)/bench/mixolant_bench

# The soak again (its fixed seeds), in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
soak-asan: deps
	cmake -S . -B $(SAN_DIR) $(CMAKE_FLAGS) -DMIXOLANT_SANITIZE=ON
	cmake --build $(SAN_DIR) -j $(JOBS) --target tst_soak
	cd $(SAN_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -L soak

# Each fuzzer (number text, decimal conversion, plan reader) for FUZZ_SECONDS, starting from the checked-in
# corpus (new finds go to a scratch folder, not into the repository).
fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) $(CMAKE_FLAGS) -DMIXOLANT_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$t && \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s" && \
	  LC_ALL=C ./$(FUZZ_DIR)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_DIR)/ $(FUZZ_DIR)/corpus/$$t fuzz/corpus/$$t > $(FUZZ_DIR)/fuzz_$$t.log 2>&1; \
	  status=$$?; tail -n 12 $(FUZZ_DIR)/fuzz_$$t.log; [ $$status -eq 0 ] || exit $$status; \
	done

# Proves the set-up on a bare Debian 12 (needs root): make run and make test in a fresh minbase chroot.
fresh-check:
	scripts/fresh-check

# The program and its tests built for ARM64 and run under qemu-user (make test ARCH=arm64), all but
# the randomized soak, which the build for this machine runs.
arm64-check:
	$(MAKE) --no-print-directory ARCH=arm64 cross-check

# The cross build for ARM64 alone; ARM64_TARGETS: only these CMake targets (all when empty).
arm64-build:
	$(MAKE) --no-print-directory ARCH=arm64 build TARGETS="$(ARM64_TARGETS)"

.PHONY: cross-check
ifeq ($(ARCH),)
cross-check:
	@echo "cross-check runs the tests of a cross build: give ARCH, or use make arm64-check"; exit 1
else
# Under qemu-user a test process now and then dies of a SIGSEGV inside the emulator (seen once in
# tst_activemodel right after its first slot, not again in 30 runs), so a test that fails is run once
# more; one that fails twice fails the check.
cross-check: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE soak --repeat until-pass:2
endif

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR) $(FUZZ_DIR)

# The web page (build-web/site/): the core as WebAssembly with its glue, the page's HTML, CSS and
# JavaScript modules, the manifest, icons and the service worker; any static web server serves it.
WEB_DIR ?= build-web
.PHONY: web-deps web web-serve web-test
web-deps:
	@scripts/install-web-deps

# Debian's emscripten finds its JavaScript optimizer's acorn among Debian's node modules.
web: export NODE_PATH = /usr/share/nodejs
web: web-deps
	@mkdir -p $(WEB_DIR)/boost-include && ln -sfn /usr/include/boost $(WEB_DIR)/boost-include/boost
	emcmake cmake -S . -B $(WEB_DIR) -DMIXOLANT_ARITHMETIC_ONLY=ON -DMIXOLANT_WERROR=$(WERROR) \
	  -DCMAKE_BUILD_TYPE=Release -DBoost_NO_BOOST_CMAKE=ON -DBoost_INCLUDE_DIR=$(CURDIR)/$(WEB_DIR)/boost-include >/dev/null
	cmake --build $(WEB_DIR) -j $(JOBS) --target mixolant_core_web
	python3 scripts/web-site --core $(WEB_DIR)/web --source web --texts $(WEB_DIR)/texts.json --icon data/mixolant.svg --output $(WEB_DIR)/site

# Serves the site on this machine only, for trying it in a browser (PORT, default 8031).
PORT ?= 8031
web-serve: web
	python3 -m http.server --bind 127.0.0.1 --directory $(WEB_DIR)/site $(PORT)

# The page in headless Chromium and in WebKitGTK (under Xvfb); screenshots in $(WEB_DIR)/screenshots.
WEB_PYTHON = /usr/bin/python3 -W ignore::DeprecationWarning
web-test: web
	node tests/web/texts.test.mjs
	$(WEB_PYTHON) tests/web/test_web.py --site $(WEB_DIR)/site --browser chromium --screenshots $(WEB_DIR)/screenshots
	xvfb-run -a $(WEB_PYTHON) tests/web/test_web.py --site $(WEB_DIR)/site --browser webkit --screenshots $(WEB_DIR)/screenshots
	$(WEB_PYTHON) tests/web/test_sheet.py --site $(WEB_DIR)/site --browser chromium --screenshots $(WEB_DIR)/screenshots
	xvfb-run -a $(WEB_PYTHON) tests/web/test_sheet.py --site $(WEB_DIR)/site --browser webkit
	$(WEB_PYTHON) tests/web/test_dive.py --site $(WEB_DIR)/site --browser chromium --screenshots $(WEB_DIR)/screenshots
	xvfb-run -a $(WEB_PYTHON) tests/web/test_dive.py --site $(WEB_DIR)/site --browser webkit --screenshots $(WEB_DIR)/screenshots

# tests/web/shown-states.txt: what the desktop shows over a fixed walk of user steps,
# tests/web/dive-plans.json: its dive window and --compute for a set of dive plans, and in
# tests/web/plans/ what --compute gives for the page's test plans and the text of the desktop's plan
# sheet of two of them, which make web-test holds the page to. Written again whenever what a result
# shows changes on purpose; make test fails while any of them is not what the desktop writes.
.PHONY: web-golden
web-golden: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target web_shown_states
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/tests/web/web_shown_states tests/web/shown-states.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target web_dive_plans
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/tests/web/web_dive_plans tests/web/dive-plans.json
	cmake --build $(BUILD_DIR) -j $(JOBS) --target mixolant
	python3 tests/web/planresults.py ./$(BUILD_DIR)/mixolant tests/web/plans/passive-deeper.mixolant \
	  tests/web/plans/active-dive.mixolant > tests/web/plans/expected-results.json
	for plan in active-dive active-own-dive passive-dive; do LC_ALL=C.UTF-8 ./$(BUILD_DIR)/mixolant --lang de \
	  --compute tests/web/plans/$$plan.mixolant > tests/web/plans/computed/$$plan.json || exit 1; done
	cmake --build $(BUILD_DIR) -j $(JOBS) --target web_desktop_sheet
	for plan in active-own-dive passive-dive; do QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/tests/web/web_desktop_sheet \
	  tests/web/plans/$$plan.mixolant tests/web/plans/$$plan.desktop-sheet.txt || exit 1; done
