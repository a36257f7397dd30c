# Maplewick: `make play` to play, `make test` to run the tests, `make bench` for benchmarks,
# `make web` for the browser version in build-web/.
BUILD      ?= build
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: deps configure build play test bench asan clean install web

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The game alone: the tests and benchmarks are not needed to play.
play: configure
	@cmake --build $(BUILD) -j $(JOBS) --target maplewick
	@bash scripts/play $(BUILD)/maplewick $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: build
	@for b in $(BUILD)/bench/*; do echo "== $$b"; $$b; done

# The test suite built with AddressSanitizer and UndefinedBehaviorSanitizer, as CI runs it.
asan: deps
	@cmake -S . -B build-asan -DMAPLEWICK_SANITIZE=ON -DMAPLEWICK_BENCH=OFF $(CMAKE_ARGS) >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 600

web:
	@bash scripts/build-web

clean:
	rm -rf $(BUILD) build-asan build-fuzz
