# Quick start: `make run` starts the program, `make test` runs every test.
# Both install the missing Debian packages first. Builds go through the CMake
# presets (CMakePresets.json): release in build/, asan in build-asan/.

JOBS ?= $(shell nproc)
BUILD := build

.PHONY: deps build run test format-check test-release test-asan monkey fuzz bench install clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release -j$(JOBS)

# ARGS go to the program: make run ARGS=--window
run: build
	cd $(BUILD) && ./zyrak $(ARGS)

test: format-check test-release test-asan monkey fuzz

# Every tracked C++ file as the root .clang-format has it.
format-check: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror

test-release: build
	ctest --preset release -j$(JOBS)

# The same tests but the end-to-end ones under AddressSanitizer and
# UndefinedBehaviorSanitizer.
test-asan: deps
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
fuzz: deps
	fuzz/run.sh 20

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

install: build
	cmake --install $(BUILD)

clean:
	rm -rf build build-asan build-debug build-fuzz
