# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

WEB_BUILD ?= build-web

.PHONY: all deps configure build run test test-sanitize lint-licences clean web

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/korvalo2 $(ARGS)

# Every file names its copyright and licence, then every tier (core, render, app, end-to-end), then
# core, render and the chaos soak again under ASan and UBSan, then every fuzz target over its seeds
# and the findings fixed so far.
test: lint-licences build test-sanitize fuzz-smoke
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKORVALO_SANITIZE=ON -DKORVALO_BUILD_APP=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	# The core owns every byte it allocates, so a leak there is a fault; Qt and fontconfig keep
	# caches until exit, so the render tier runs without the leak check.
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -L core
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -L render
	# Six minutes of chaotic play through kvl (keys, menu, cheat console), with the leak check.
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -L soak

# A source file without its SPDX lines, or a data file that .reuse/dep5 does not cover, fails here.
lint-licences: deps
	reuse lint

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(WEB_BUILD)

# The browser's page as one folder of static files: $(WEB_BUILD)/web.
web: deps
	./scripts/build-web.sh . $(WEB_BUILD)

# ---- Fuzzing (clang's libFuzzer with ASan and UBSan) ----------------------------------------------
# Builds fuzz/ in $(FUZZ_BUILD) and runs each target for FUZZ_SECONDS on a copy of its seed corpus
# (what it learns stays in $(FUZZ_BUILD)/corpus; a finding stops the run and leaves crash-* there).
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= load_level str_to_int high_score_offer high_score_ini kvl_check key_script \
  level_document level_link
# Faster runs: no allocation stacks in a report and a smaller quarantine for freed memory. A
# finding is best run again with ASAN_OPTIONS unset for the whole report.
FUZZ_ASAN_OPTIONS ?= malloc_context_size=0:quarantine_size_mb=16

.PHONY: fuzz fuzz-build fuzz-smoke
fuzz-build: deps
	CXX=clang++ cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/findings/$$t; \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  ASAN_OPTIONS=$(FUZZ_ASAN_OPTIONS) $(FUZZ_BUILD)/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=8192 -timeout=10 \
	    -artifact_prefix=$(FUZZ_BUILD)/findings/$$t/ -print_final_stats=1 \
	    $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t; \
	done

# Each target runs once over every seed and every regression input: the harnesses still build,
# and no finding fixed so far has come back.
fuzz-smoke: fuzz-build
	@set -e; for t in $(FUZZ_TARGETS); do \
	  inputs=$$(find fuzz/corpus/$$t fuzz/regressions/$$t -type f 2>/dev/null | sort); \
	  log=$(FUZZ_BUILD)/smoke-$$t.log; \
	  if ! $(FUZZ_BUILD)/fuzz_$$t -artifact_prefix=$(FUZZ_BUILD)/ $$inputs > $$log 2>&1; then cat $$log; exit 1; fi; \
	  echo "fuzz_$$t: $$(echo $$inputs | wc -w) inputs, no finding"; \
	done
