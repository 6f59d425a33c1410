# The two set-up commands of the README: `make run` and `make test`. Both install what is
# missing first (scripts/setup), then configure and build with CMake and Ninja.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# How long `make fuzz` runs each fuzz target, and how many run at once.
FUZZ_SECONDS ?= 600
FUZZ_JOBS    ?= 6
JOBS       ?= $(shell nproc)
# How long `make soak` runs.
SOAK_SECONDS ?= 600
# How long `make monkey` walks, from which seed (a fresh one when empty), and as whom: "player"
# (level 12) or "guild" (a level-30 guild member); when empty the seed chooses.
MONKEY_SECONDS ?= 600
MONKEY_SEED    ?=
MONKEY_ACCOUNT ?=

.PHONY: run test test-asan fuzz fuzz-smoke fuzz-build bench soak monkey build setup clean

# Starts the sandbox (tools/sandbox) in the background on free ports, then the client against it,
# with screenshots in $(BUILD)/screenshots; the sandbox stops when the client exits, and the
# recipe ends with the client's exit code. RUN_ARGS go to the client (src/app/DesktopSettings.h);
# PLATFORM, when given, is the edition's platform key for both (by default their own, "tolque").
run: build
	@url_file=$$(mktemp); \
	./$(BUILD)/tools/sandbox/vexar_sandbox --url-file "$$url_file" $(if $(PLATFORM),--platform '$(PLATFORM)') & sandbox=$$!; \
	trap 'kill $$sandbox 2>/dev/null; wait $$sandbox 2>/dev/null; rm -f "$$url_file"' EXIT; \
	for attempt in $$(seq 100); do \
		[ -s "$$url_file" ] && break; \
		kill -0 $$sandbox 2>/dev/null || { echo "run: the sandbox did not start"; exit 1; }; \
		sleep 0.1; \
	done; \
	[ -s "$$url_file" ] || { echo "run: the sandbox did not start in time"; exit 1; }; \
	./$(BUILD)/src/vexar --content-url "$$(cat "$$url_file")" --screenshot-dir $(BUILD)/screenshots \
		$(if $(PLATFORM),--platform '$(PLATFORM)') $(RUN_ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: setup
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVEXAR_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The coverage-guided fuzz targets (fuzz/), built with Clang into $(FUZZ_BUILD), each run for
# FUZZ_SECONDS over its corpus; fails on any finding (fuzz/run says where it is).
fuzz: fuzz-build
	fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS)

# A few seconds of each target, as CI runs them.
fuzz-smoke: fuzz-build
	fuzz/run $(FUZZ_BUILD) 5 $(FUZZ_JOBS)

# Without precompiled headers: Clang's record the times and absolute paths of the headers they
# were made from, so the compile cache could share neither them nor the files compiled with them
# between checkouts, and the whole fuzz build would be compiled again in each one.
fuzz-build:
	@scripts/setup --fuzz
	@[ -f $(FUZZ_BUILD)/build.ninja ] || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXAR_FUZZ=ON -DVEXAR_PCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target vexar_fuzz

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# The soak (tools/soak): the sandbox and the headless client for SOAK_SECONDS through logins, a
# stream of pushes, pings and forced disconnects, each followed by a new login; prints resident
# memory and open descriptors as it goes and fails when either grows. The client's and the
# sandbox's log goes to $(BUILD)/soak.log.
soak: build
	./$(BUILD)/tools/soak/vexar_soak --seconds $(SOAK_SECONDS) --log $(BUILD)/soak.log

# The monkey (tools/monkey) on the sanitizer build: the sandbox and the headless client for
# MONKEY_SECONDS under a seeded random walk of taps, drags, typing and server events; prints the
# seed, and fails with the seed and the last 50 events on a crash, a sanitizer report, a fault in
# the client's log, a stuck screen or growing memory. The log goes to $(ASAN_BUILD)/monkey.log.
monkey: setup
	@[ -f $(ASAN_BUILD)/build.ninja ] || cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVEXAR_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target vexar_monkey
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		./$(ASAN_BUILD)/tools/monkey/vexar_monkey --seconds $(MONKEY_SECONDS) \
		$(if $(MONKEY_SEED),--seed $(MONKEY_SEED)) $(if $(MONKEY_ACCOUNT),--account $(MONKEY_ACCOUNT)) \
		--log $(ASAN_BUILD)/monkey.log

build: setup
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

setup:
	@scripts/setup

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
