# Quick start: `make run` starts the program, `make test` runs every test.
# Both install the missing Debian packages first: `make run` only what
# building and running need, `make test` also what the tests add (the two
# lists are in scripts/install-deps.sh). Builds go through the CMake presets
# (CMakePresets.json): release in build/, asan in build-asan/.

JOBS ?= $(shell nproc)
# ccache (the clang and soft-extended presets) finds what an earlier build
# in another clone compiled: paths below this folder count as relative.
export CCACHE_BASEDIR ?= $(CURDIR)
BUILD := build

.PHONY: deps deps-tests deps-web program build run test format-check test-release test-asan monkey fuzz \
  bench package package-check deb deb-check reproducible install clean web serve-web test-web web-timings \
  test-web-units menu-lists test-clang test-soft-extended

deps:
	@scripts/install-deps.sh

deps-tests:
	@scripts/install-deps.sh --tests

deps-web:
	@scripts/install-deps.sh --web

# The program alone (and its manual pages), without the tests.
program: deps
	cmake --preset release
	cmake --build --preset release -j$(JOBS) --target zyrak zyrak_packed_docs

# ARGS go to the program: make run ARGS=--window
run: program
	cd $(BUILD) && ./zyrak $(ARGS)

# Everything: the program, the tests, the benchmarks.
build: deps-tests
	cmake --preset release
	cmake --build --preset release -j$(JOBS)

test: format-check test-release test-clang test-soft-extended test-asan monkey fuzz package-check reproducible \
  test-web

# Every tracked C++ file as the root .clang-format has it.
format-check: deps-tests
	git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror

test-release: build
	ctest --preset release -j$(JOBS)

# The program, the tests and the benchmarks built with clang too
# (build-clang/, warnings as errors, unoptimised): each compiler refuses
# things the other lets pass. Built, not run: the release and sanitizer
# builds run them.
test-clang: deps-tests
	cmake --preset clang
	cmake --build --preset clang -j$(JOBS)

# The maths' unit tables with Extended done in software (Boost's
# cpp_bin_float_double_extended, as where long double is not 80-bit, such
# as the web page), natively in build-soft/: only they are built.
test-soft-extended: deps-tests
	cmake --preset soft-extended
	cmake --build --preset soft-extended -j$(JOBS) --target zyrak_unit_tables
	ctest --preset soft-extended

# The same tests but the end-to-end ones under AddressSanitizer and
# UndefinedBehaviorSanitizer.
test-asan: deps-tests
	cmake --preset asan
	cmake --build --preset asan -j$(JOBS)
	ctest --preset asan -j$(JOBS)

# Random typing through the whole program under the sanitizers, on seeds of
# its own (ctest types on 1-6), for a bounded number of keys (about 15 s).
MONKEY_SEEDS ?= 101-106
MONKEY_KEYS ?= 20000
monkey: test-asan
	ZYRAK_MONKEY_SEEDS=$(MONKEY_SEEDS) ZYRAK_MONKEY_KEYS=$(MONKEY_KEYS) \
	  build-asan/tests/zyrak_app_tests --gtest_filter='Monkey.*' --gtest_brief=1

# The fuzz targets side by side, each for a short, bounded time.
fuzz: deps-tests
	fuzz/run.sh 20

# The program as a web page: static files in $(WEB)/ for any web server
# (built with Debian's emscripten; the help file is the native build's).
WEB := build-web/zyrak-web
WEB_PORT ?= 8000
web: deps-web program
	cmake --preset web
	cmake --build --preset web -j$(JOBS)
	@echo "The web page is in $(WEB)/"

serve-web: web
	@echo "Serving $(WEB)/ at http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C ends it)"
	python3 -m http.server --bind 127.0.0.1 --directory $(WEB) $(WEB_PORT)

# The page in headless chromium, against the window's reference pixels; and
# the page's digits against the terminal's on random passes of four screens
# (SAME_DIGITS_PASSES each; 1000 by hand).
SAME_DIGITS_PASSES ?= 50
test-web: deps-tests web build
	node tests/web/browser_test.mjs $(WEB) $(BUILD)/zyrak_window_reference
	cmake --build --preset web -j$(JOBS) --target zyrak_same_digits
	node tests/web/same_digits.mjs $(BUILD)/zyrak_same_digits build-web/src/zyrak_same_digits.js $(SAME_DIGITS_PASSES)

# The maths' unit tables built for WebAssembly and run under node (about a
# minute to build and 40 s to run, so not part of make test).
test-web-units: web
	cmake --build --preset web -j$(JOBS) --target zyrak_web_unit_tests
	cd build-web/tests-web && node zyrak_web_unit_tests.js --gtest_brief=1

# The page's computations timed in chromium and node (bench/web_timings.cpp).
web-timings: web
	cmake --build --preset web -j$(JOBS) --target zyrak_web_timings
	node tests/web/timings.mjs build-web/src

# The README's list of the main menu's entries written anew from the menu
# tables (a test fails while it differs; the manual pages get theirs at
# build time).
menu-lists: deps
	cmake --preset release
	cmake --build --preset release -j$(JOBS) --target zyrak_make_menu_lists
	$(BUILD)/zyrak_make_menu_lists readme README.md

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

# A quick local Debian package of everything, build/zyrak_<version>-<revision>_<arch>.deb
# (cpack; the Debian source package in debian/ is what make deb builds).
package: deps-tests program
	cd $(BUILD) && cpack -G DEB

# The Debian packages from the source package in debian/, built from the
# last commit as a packager builds them (dpkg-buildpackage -us -uc -b, no
# network, no root): zyrak, zyrak-window and their debug symbols in
# build-deb/. deb-check runs lintian (-EviIL +pedantic: every tag must have
# an override in debian/) and hardening-check on the program, all but its
# control-flow check: Debian 12's C start-up files (crt1.o, crti.o) carry
# no IBT/SHSTK marking, so no program linked there gets one, /usr/bin/ls
# neither, though ours is built with -fcf-protection.
DEB := build-deb
deb: deps-tests
	scripts/build-deb.sh $(DEB)

deb-check: deb
	lintian -EviIL +pedantic --fail-on error,warning,info,pedantic,experimental $(DEB)/zyrak_*.changes
	rm -rf $(DEB)/unpacked && dpkg-deb -x $(DEB)/zyrak_*_$$(dpkg --print-architecture).deb $(DEB)/unpacked
	hardening-check --nocfprotection $(DEB)/unpacked/usr/bin/zyrak

# Two builds of the packages from the last commit, byte for byte the same
# (about a minute); left out where the packaging tools are not installed.
reproducible: deps-tests
	@if command -v dpkg-buildpackage >/dev/null && command -v dh >/dev/null; then \
	  scripts/check-reproducible.sh; else echo "reproducible: no dpkg-buildpackage or debhelper, not checked"; fi

# The package through lintian, installed into a folder of its own, run,
# and removed again (scripts/check-package.sh --system does it on this
# system with dpkg -i).
package-check: package
	scripts/check-package.sh $(BUILD)

install: program
	cmake --install $(BUILD)

clean:
	rm -rf build build-asan build-clang build-debug build-deb build-fuzz build-soft build-web
