# The two commands: `make run` and `make test`. Both install what is missing first.
# The build folders are those of the presets in CMakePresets.json.

.PHONY: all setup configure build run test test-asan bench fuzz package clean format

all: build

setup:
	@bash tools/setup.sh

configure: setup
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default

run: build
	@build/bin/tavrilo-id

test: build
	@ctest --preset default
	@$(MAKE) --no-print-directory test-asan

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

bench:
	@bash tools/setup.sh bench
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench
	@build-bench/bench/tavrilo-bench
	@QT_QPA_PLATFORM=offscreen build-bench/bench/tavrilo-bench-window
	@python3 bench/whole_process.py build-bench/bin

# Each libFuzzer target for FUZZ_SECONDS seconds; corpora stay in build-fuzz.
FUZZ_SECONDS ?= 60
fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@bash fuzz/run_fuzzers.sh build-fuzz $(FUZZ_SECONDS)

# The Debian package, built into build/.
package: build
	@cmake --build --preset default --target package

clean:
	rm -rf build build-asan build-bench build-fuzz

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
