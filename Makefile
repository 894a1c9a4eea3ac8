# Two entry points: `make run` and `make test`. Both install what is missing,
# configure and build into build/, and are safe to run again.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
ARGS ?=

# Checked runs (not part of `make test`): the whole suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the engine and results
# suites under ThreadSanitizer, and the fuzz harnesses for FUZZ_SECONDS each.
ASAN_DIR ?= build-asan
TSAN_DIR ?= build-tsan
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
# Harness names (fuzz/CMakeLists.txt) to run; empty for all of them.
FUZZ_HARNAIS ?=
CHECKED_JOBS ?= 2

.PHONY: setup configure build run test package clean test-asan test-tsan fuzz

setup:
	@scripts/setup.sh

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release

configure: setup $(BUILD_DIR)/CMakeCache.txt

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/Pairfind $(ARGS)

# Every C++ file as the root .clang-format lays it out.
format-check: setup
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

test: build format-check
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The Debian package build/pairfind_<version>_<arch>.deb.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

test-asan: setup
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DPAIRFIND_SANITIZE=address;undefined"
	cmake --build $(ASAN_DIR) -j $(CHECKED_JOBS)
	cd $(ASAN_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(CHECKED_JOBS)

test-tsan: setup
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAIRFIND_SANITIZE=thread
	cmake --build $(TSAN_DIR) -j $(CHECKED_JOBS) --target pairfind_engine_tests results_tests
	cd $(TSAN_DIR) && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/scripts/tsan.supp" \
		ctest --output-on-failure -j $(CHECKED_JOBS) -L '^(pairfind_engine_tests|results_tests)$$'

fuzz:
	scripts/setup.sh fuzz
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DBUILD_TESTING=OFF -DPAIRFIND_FUZZ=ON "-DPAIRFIND_SANITIZE=address;undefined"
	scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(CHECKED_JOBS) $(FUZZ_HARNAIS)

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(TSAN_DIR) $(FUZZ_DIR)
