# The commands a newcomer needs. Every target first makes sure the Debian packages are present.
.PHONY: deps play test bench build clean format fuzz soak

JOBS ?= $(shell nproc)
SERVER_PORT ?= 18088
FUZZ_SECONDS ?= 60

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

# Every reader of outside input under libFuzzer (clang, address and undefined-behaviour sanitizers),
# FUZZ_SECONDS each; `make test` replays the same targets over their seed corpora only.
fuzz:
	@bash scripts/install-deps.sh fuzz
	CC=clang-16 CXX=clang++-16 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLV_FUZZ=ON \
		-DLV_BUILD_TESTS=OFF -DLV_BUILD_BENCH=OFF
	cmake --build build/fuzz -j $(JOBS) --target fuzz_all
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz.sh build/fuzz

# Every shipped level by the autopilot with SOAK_SEEDS seeds, then SOAK_SESSIONS whole sessions against
# the local backend (sanitizer build); fails on a stall, a sanitizer report or lost progress.
soak: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS) --target lantervale lantervale-sim lantervale-server
	bash scripts/soak.sh build/test

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
