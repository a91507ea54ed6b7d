# The commands a newcomer needs. Every target first makes sure the Debian packages are present.
.PHONY: deps play test bench build clean format

JOBS ?= $(shell nproc)
SERVER_PORT ?= 18088

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

play: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	SERVER_PORT=$(SERVER_PORT) bash scripts/play.sh build/release

test: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLV_BUILD_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	bash scripts/bench.sh build/bench

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
