# Quick start: `make test` (install what is missing, build in build/, run every test)
# and `make demo` (build and run the demo ROM set headless).

BUILD   := build
RELEASE := build/release
JOBS    ?= $(shell nproc)

# Debian packages the build, the tests and the demo ROM set need. The differential tests add
# csmith's headers (and csmith, for hunting new programs), the m68k C library headers they
# include, and 32-bit x86 support for the host copy; not gcc-multilib, which conflicts with
# gcc-m68k-linux-gnu and would remove it.
PACKAGES := cmake make g++ libgtest-dev libsdl2-dev libz80ex-dev \
            binutils-m68k-linux-gnu gcc-m68k-linux-gnu z80asm \
            ffmpeg xvfb xauth elfutils zlib1g-dev \
            csmith libcsmith-dev libc6-dev-m68k-cross lib32gcc-12-dev libc6-dev-i386

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build test demo bench clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	fi

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_SANITIZE=ON -DQX_WERROR=ON

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# After every test on the sanitizer build, the 68000 vectors and the end-to-end tests run once
# more on the optimised build without sanitizers (build/release, shared with `make bench`): it
# is the one that ships, and the only one with the interpreter's threaded dispatch.
SHIPPED_TARGETS := m68k_vectors e2e_tests video_e2e_tests
SHIPPED_TESTS   := ^(m68k_vectors|e2e\.|video_e2e\.)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DQX_SANITIZE=OFF -DQX_WERROR=ON
	cmake --build $(RELEASE) -j $(JOBS) --target $(SHIPPED_TARGETS)
	cd $(RELEASE) && ctest --output-on-failure --no-tests=error -j $(JOBS) -R '$(SHIPPED_TESTS)'

demo: build
	$(BUILD)/skelvane --rom-path $(BUILD)/romset --headless --frames 600 --screenshot 599:$(BUILD)/demo.png --wav $(BUILD)/demo.wav
	@echo "demo: audio in $(BUILD)/demo.wav"

bench: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DQX_SANITIZE=OFF
	cmake --build $(RELEASE) -j $(JOBS)
	@for b in $(RELEASE)/bench_*; do [ -x "$$b" ] && "$$b" || true; done

clean:
	rm -rf $(BUILD)
