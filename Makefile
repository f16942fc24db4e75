# The two everyday commands: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: play test bench deps build-release build-ci clean

deps:
	./tools/install-deps.sh

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-ci: deps
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)

play: build-release
	./build/release/paintbook $(ARGS)

test: build-ci
	cd build/ci && ctest --output-on-failure -j $(JOBS)

bench: build-release
	@set -e; for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
