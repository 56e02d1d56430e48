# Two entry points: `make play` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DZS_WERROR=ON
endif

.PHONY: deps build play test bench bench-short screenshots cloud cloud-bench clean format format-check fuzz sanitize

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G "Unix Makefiles" $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@bash scripts/play.sh $(BUILD)/zstreet

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The benchmarks, optimised, in their own build folder. BENCH_ARGS go to the benchmark programs:
# `--short` runs every benchmark briefly (CI), Google Benchmark's own flags select and repeat
# (`BENCH_ARGS=--benchmark_filter=Physics`).
BENCH_BUILD ?= build-bench
BENCH_ARGS ?=
bench: deps
	@cmake -S . -B $(BENCH_BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DZS_BUILD_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target zs_bench zs_render_bench zstreet
	@$(BENCH_BUILD)/zs_bench $(BENCH_ARGS)
	@$(BENCH_BUILD)/zs_render_bench $(BENCH_ARGS)

# A few seconds of every benchmark, so that they keep building and running (CI).
bench-short:
	@$(MAKE) --no-print-directory bench BENCH_ARGS=--short

# Pictures without a display in $(BUILD)/screenshots/: the 12 stages, levels during play, menus.
screenshots: build
	@bash scripts/screenshots.sh $(BUILD)/zstreet $(BUILD)/screenshots

# Bug hunts, each in its own build folder. `make fuzz` runs every libFuzzer target of fuzz/ for
# FUZZ_SECONDS each and fails on a crash, leaving the reproducer in build-fuzz/artifacts/.
# `make sanitize` runs the whole test suite built with AddressSanitizer and UBSan.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
SANITIZE_BUILD ?= build-sanitize

# The fuzz build is clang's, whose warnings differ from g++'s: -Werror stays with the g++ builds.
fuzz:
	@bash scripts/install-deps.sh --fuzz
	@cmake -S . -B $(FUZZ_BUILD) -G "Unix Makefiles" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DZS_FUZZ=ON -DZS_BUILD_TESTS=OFF -DZS_BUILD_BENCH=OFF $(CMAKE_FLAGS) -DZS_WERROR=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@bash scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G "Unix Makefiles" -DZS_SANITIZE=ON -DZS_BUILD_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

# A local zstreet-cloud on http://127.0.0.1:$(CLOUD_PORT) for `zstreet --cloud`; Ctrl-C stops it.
CLOUD_DB ?= $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/zstreet-cloud/cloud.db
CLOUD_PORT ?= 8787
cloud: build
	@mkdir -p "$(dir $(CLOUD_DB))"
	@$(BUILD)/zstreet-cloud --database "sqlite:$(CLOUD_DB)" --port $(CLOUD_PORT)

# The server under load (200 clients x 50 rounds), with SQLite and with a throw-away PostgreSQL.
cloud-bench: build
	@bash scripts/pg-test-cluster.sh start $(BUILD)/pgtest
	@$(BUILD)/zs_cloud_bench; rc=$$?; bash scripts/pg-test-cluster.sh stop $(BUILD)/pgtest; exit $$rc

# Formatting follows the committed .clang-format; CI refuses unformatted files.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h')
format:
	@clang-format -i $(FORMAT_FILES)

format-check: deps
	@clang-format --dry-run --Werror $(FORMAT_FILES)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD)
