# A thin door to CMake: `make run` plays the game, `make test` builds and runs the tests,
# `make bench` measures the game against the bare stack.
.PHONY: run test bench deps

deps:
	@bash scripts/install-deps.sh

run: deps
	cmake --preset release
	cmake --build --preset release
	cd build/release/play && ./orbidan

test: deps
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug

bench: deps
	cmake --preset bench
	cmake --build --preset bench
	bash bench/run.sh build/bench
