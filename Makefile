# The two commands of the README: `make run` (SCENE=NAME plays that scene) and `make test`. Both
# install what is missing first.
BUILD ?= build
SCENE ?=
CMAKE_FLAGS ?=

.PHONY: run test build configure deps art clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

# Only the game itself, so that the first picture comes soon; `make test` builds the rest.
run: configure
	@cmake --build $(BUILD) --target brimwood
	@scripts/run-game $(BUILD)/src/main/brimwood $(if $(SCENE),--scene $(SCENE))

# The tests draw no window and play no sound, whatever the machine has.
test: build
	@SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc)

art: build
	@cmake --build $(BUILD) --target art

clean:
	rm -rf $(BUILD)

# The fuzz harnesses (built by clang): each over its corpus, then fuzzed for FUZZ_SECONDS.
FUZZ_SECONDS ?= 300
.PHONY: fuzz
fuzz:
	@scripts/fuzz $(BUILD)-fuzz $(FUZZ_SECONDS)
