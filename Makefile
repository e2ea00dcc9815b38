# A thin wrapper over the CMake build: `make run` and `make test` are all a newcomer needs.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
# Every checkout shares the compiler cache: paths are hashed relative to the checkout,
# so a fresh clone (CI's) reuses what another built from the same sources.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

.PHONY: all deps build run test asan-test bench fuzz clean

all: build

deps:
	@tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null

build: deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)

# The reference host on the shipped client data.
run: build
	@$(BUILD)/bin/vaskel-host

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
asan-test: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DVASKEL_SANITIZE=ON -DVASKEL_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)

# Every benchmark on the shipped client directory.
bench: deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target bench

# Each parser of outside input under libFuzzer (clang, i386, the sanitizers) for
# FUZZ_SECONDS each, seeded from the shipped client data; CI runs it for a few seconds,
# so that every target keeps building and starting.
fuzz:
	@tools/install-deps.sh fuzz
	@cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
