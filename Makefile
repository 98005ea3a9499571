# The project's commands. Each installs what is missing, configures and builds first.

JOBS ?= $(shell nproc)
TARGET ?= all
FILTER ?= .

.PHONY: build dev run run-starter run-online test sanitize threads fuzz lint format bench bench-peers soak kill-update reference packages clean

# $(call compile,PRESET,TARGETS)
compile = { test -f build/$(1)/build.ninja || cmake --preset $(1); } && cmake --build build/$(1) -j $(JOBS) --target $(2)
# $(call check,PRESET)
check = ctest --test-dir build/$(1) -j $(JOBS) -R '$(FILTER)' --output-on-failure --no-tests=error

build: packages
	@$(call compile,release,$(TARGET))

dev: packages
	@$(call compile,dev,$(TARGET))

run: packages
	@$(call compile,release,marchland)
	build/release/marchland

# The starter game of starter/, packed as it stands, with data of its own: docs/first-game.md.
run-starter: packages
	@$(call compile,release,marchland marchland-pack)
	build/release/marchland-pack app starter --out build/release/starter/app
	build/release/marchland --app build/release/starter/app --data build/release/starter/data

run-online: packages
	@$(call compile,release,marchland)
	scripts/run-online.sh build/release

test: build
	$(call check,release)

sanitize: packages
	@$(call compile,sanitize,$(TARGET))
	$(call check,sanitize)

# The code that runs on threads of its own: the worker threads, downloads, and the development console.
threads: packages
	@$(call compile,thread,engine_tests content_tests framework_tests)
	ctest --test-dir build/thread -j $(JOBS) -R '^(WorkerThread|Downloads|WebRequest|OnlineBoot|UpdateFromAFaultyServer|Loadables|Console)\.' \
	  --output-on-failure --no-tests=error

# Each reader of outside bytes under libFuzzer, for FUZZ_SECONDS each; its seeds come from the release build's sample.
fuzz: build
	@$(call compile,fuzz,fuzz)
	scripts/fuzz.sh '$(FILTER)'

bench: packages
	@$(call compile,release,marchland-bench)
	@scripts/bench.sh '$(FILTER)'

# The client beside real peers (LOVE, the plain Lua C API, libcurl), as docs/performance.md reports it; not part of CI.
bench-peers: packages
	@$(call compile,release,marchland marchland-bench)
	bench/peers/peers.py

soak: packages
	@$(call compile,release,app_tests)
	build/release/app_tests --gtest_also_run_disabled_tests --gtest_filter='Soak.*AnHour*'

# The real program, killed at random moments of an update; KILLS=n runs, KILL_SEED picks the moments.
kill-update: packages
	@$(call compile,release,app_tests)
	build/release/app_tests --gtest_also_run_disabled_tests --gtest_filter='KilledUpdate.*'

# The script reference and editor annotations in docs/reference/, from the class descriptions; commit what it writes.
reference: packages
	@$(call compile,release,marchland-reference)
	build/release/marchland-reference docs/reference

lint: packages
	scripts/format.sh --dry-run --Werror
	scripts/check-includes.sh
	JOBS=$(JOBS) scripts/tidy.sh

format: packages
	@scripts/format.sh -i

packages:
	@scripts/install-packages.sh

clean:
	rm -rf build
