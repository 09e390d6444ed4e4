# A thin door to CMake: `make run` plays the game, `make test` builds and runs the tests,
# `make bench` measures the game against the bare stack, `make screenshot` renders
# the main window in mid-mission to docs/screenshot.png,
# `make package` builds the Debian package.
.PHONY: run test bench screenshot package deps

deps:
	@bash scripts/install-deps.sh

run: deps
	cmake --preset release
	cmake --build --preset release
	cd build/release/play && ./orbidan

# The tests in the debug build, again under the sanitizers, then each fuzz target for 20 s.
test: deps
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan
	cmake --preset tsan && cmake --build --preset tsan && ctest --preset tsan
	bash fuzz/run.sh 20

bench: deps
	cmake --preset bench
	cmake --build --preset bench
	bash bench/run.sh build/bench

screenshot: deps
	cmake --preset release
	cmake --build --preset release --target orbidan_screenshot
	mkdir -p docs
	build/release/tools/screenshot/orbidan_screenshot assets/sounds docs/screenshot.png

# build/release/orbidan_<version>_amd64.deb, for `apt-get install ./...`. The
# same commit gives the same package, byte for byte (cmake/Reproducible.cmake);
# the umask is Debian's, as dpkg-buildpackage sets it, since the folders in the
# package are made with it.
package: deps
	cmake --preset release
	umask 022 && cmake --build --preset release --target package
