# A thin door to CMake: `make run` plays the game, `make test` builds and runs the tests,
# `make bench` measures the game against the bare stack, `make screenshot` renders
# the main window in mid-mission to docs/screenshot.png (Czech) and
# docs/screenshot-en.png (English),
# `make package` builds the Debian package. Each first installs what it needs
# (scripts/install-deps.sh): `make run` the game's own packages, the others
# their tools besides.
.PHONY: run test bench screenshot package

# Builds and tests use every core, unless the caller says otherwise: `make -j N`,
# or CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL in the environment.
# (Expanded in the recipes, where MAKEFLAGS holds the -j.)
cores := $(shell nproc)
callers_build_jobs := $(CMAKE_BUILD_PARALLEL_LEVEL)
make_jobs = $(patsubst -j%,%,$(filter -j%,$(MAKEFLAGS)))
test_jobs = $(or $(make_jobs),$(CTEST_PARALLEL_LEVEL),$(cores))
export CMAKE_BUILD_PARALLEL_LEVEL = $(or $(make_jobs),$(callers_build_jobs),$(cores))

run:
	@bash scripts/install-deps.sh game
	cmake --preset release
	cmake --build --preset release
	cd build/release/play && ./orbidan

# The tests in the debug build, again under AddressSanitizer, the sound's again
# under ThreadSanitizer, then each fuzz target for 20 s (where clang could be
# installed).
test:
	@bash scripts/install-deps.sh game test
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug -j $(test_jobs)
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan -j $(test_jobs)
	cmake --preset tsan
	cmake --build --preset tsan
	ctest --preset tsan -j $(test_jobs)
	@if command -v clang++ >/dev/null; then bash fuzz/run.sh 20; \
	 else echo "make test: no fuzzing: clang is not installed"; fi

bench:
	@bash scripts/install-deps.sh game bench
	cmake --preset bench
	cmake --build --preset bench
	bash bench/run.sh build/bench

screenshot:
	@bash scripts/install-deps.sh game
	cmake --preset release
	cmake --build --preset release --target orbidan_screenshot
	mkdir -p docs
	LANGUAGE=cs build/release/tools/screenshot/orbidan_screenshot assets/sounds docs/screenshot.png
	LANGUAGE=en build/release/tools/screenshot/orbidan_screenshot assets/sounds docs/screenshot-en.png

# build/release/orbidan_<version>_amd64.deb, for `apt-get install ./...`. The
# same commit gives the same package, byte for byte (cmake/Reproducible.cmake);
# the umask is Debian's, as dpkg-buildpackage sets it, since the folders in the
# package are made with it.
package:
	@bash scripts/install-deps.sh game package
	cmake --preset release
	umask 022 && cmake --build --preset release --target package
