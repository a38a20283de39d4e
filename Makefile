# Quick start: `make test` (install what is missing, build in build/, run every test)
# and `make demo` (build optimised and play the demo ROM set: in a window with sound when a
# display is there, headless otherwise). `make fuzz` runs the fuzz targets of the parsers that
# take outside input and of the machine and the translator on ROM contents (clang's libFuzzer,
# FUZZ_TIME seconds each).

BUILD   := build
RELEASE := build/release
JOBS    ?= $(shell nproc)

# Debian packages the build, the tests and the demo ROM set need. The differential tests add
# csmith's headers (and csmith, for hunting new programs), the m68k C library headers they
# include, and 32-bit x86 support for the host copy; not gcc-multilib, which conflicts with
# gcc-m68k-linux-gnu and would remove it.
PACKAGES := cmake make g++ libgtest-dev libsdl2-dev libz80ex-dev \
            binutils-m68k-linux-gnu gcc-m68k-linux-gnu z80asm \
            ffmpeg xvfb xauth elfutils zlib1g-dev libdw-dev libx11-dev libxtst-dev openbox \
            csmith libcsmith-dev libc6-dev-m68k-cross lib32gcc-12-dev libc6-dev-i386

# What `make fuzz` needs besides: libFuzzer comes with Debian's clang.
FUZZ_PACKAGES := clang libclang-rt-14-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps fuzz-deps configure build test demo bench native fuzz clean

all: build

deps fuzz-deps:
	@missing=""; \
	for p in $(if $(filter fuzz-deps,$@),$(FUZZ_PACKAGES),$(PACKAGES)); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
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

# After every test on the sanitizer build, the 68000 and Z80 vectors and the end-to-end tests run once
# more on the optimised build without sanitizers (build/release, shared with `make bench`): it
# is the one that ships, and the only one with the interpreter's threaded dispatch.
SHIPPED_TARGETS := m68k_vectors z80_vectors e2e_tests video_e2e_tests sound_e2e_tests
SHIPPED_TESTS   := ^(m68k_vectors|z80_vectors|e2e\.|video_e2e\.|sound_e2e\.)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DQX_SANITIZE=OFF -DQX_WERROR=ON
	cmake --build $(RELEASE) -j $(JOBS) --target $(SHIPPED_TARGETS)
	cd $(RELEASE) && ctest --output-on-failure --no-tests=error -j $(JOBS) -R '$(SHIPPED_TESTS)'

# The demo runs the optimised build with the demo's recompiled routines (the build in build/
# carries the sanitizers, for the tests).
demo: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DQX_SANITIZE=OFF
	cmake --build $(RELEASE) -j $(JOBS) --target skelvane-demo romset
	@if [ -n "$$DISPLAY" ]; then \
	  echo "Escape quits; F11 or Alt+Enter toggles fullscreen; keys: docs/running.md"; \
	  $(RELEASE)/skelvane-demo --rom-path $(RELEASE)/romset; \
	else \
	  $(RELEASE)/skelvane-demo --rom-path $(RELEASE)/romset --headless --frames 600 \
	    --screenshot 599:$(BUILD)/demo.png --wav $(BUILD)/demo.wav && \
	  echo "demo: picture in $(BUILD)/demo.png, audio in $(BUILD)/demo.wav"; \
	fi

bench: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DQX_SANITIZE=OFF
	cmake --build $(RELEASE) -j $(JOBS)
	@for b in $(RELEASE)/bench_*; do [ -x "$$b" ] && "$$b" || true; done

# A native build for a ROM set: build/native/skelvane with its routines (docs/running.md).
# With FRAMES=N it repeats a headless run of N frames with --dump-misses and a new translation
# until a run adds no entry.
native: deps
	@if [ "$(ROMS)" = "$(BUILD)/romset" ] && [ ! -d "$(BUILD)/romset" ]; then \
	  $(MAKE) configure && cmake --build $(BUILD) -j $(JOBS) --target romset; \
	fi
	tools/recompiler/native_build.sh "$(ROMS)" "$(ENTRIES)" "$(FRAMES)" $(JOBS)

# Each fuzz target runs for FUZZ_TIME seconds from the saved cases in tests/fuzz/corpus/<target>
# (its growing corpus stays in build/fuzz/corpus/<target>). An input that crashes, leaks or
# hangs is copied into tests/fuzz/corpus/<target>/, where `make test` replays it, and the
# target fails.
FUZZ_DIR     := $(BUILD)/fuzz
FUZZ_TIME    ?= 60
FUZZ_TARGETS := command_line input_script miss_list rom_layout machine_rom sound_rom translator
# Each target's sources besides tests/fuzz/libfuzzer_main.cpp: the parsers' targets link the
# parsers alone, the ROM targets the whole machine, the translator's target the translator.
FUZZ_SOURCES := tests/fuzz/fuzz_support.cpp tests/fuzz/fuzz_entries.cpp tests/fuzz/stubs.cpp \
                host/options.cpp host/input_script.cpp host/output_file.cpp diagnostics/miss_dump.cpp \
                core/rom_loader.cpp
FUZZ_MACHINE_SOURCES := tests/fuzz/fuzz_support.cpp tests/fuzz/fuzz_machine.cpp \
                $(filter-out host/main.cpp,$(wildcard core/*.cpp recompiled/*.cpp video/*.cpp sound/*.cpp \
                  host/*.cpp diagnostics/*.cpp m68k/*.cpp sound/ym2610/*.cpp))
FUZZ_TRANSLATOR_SOURCES := tests/fuzz/fuzz_support.cpp tests/fuzz/fuzz_translator.cpp \
                $(wildcard tools/recompiler/*.cpp m68k/*.cpp) core/rom_loader.cpp core/game_layout.cpp
FUZZ_SOURCES_machine_rom := $(FUZZ_MACHINE_SOURCES)
FUZZ_SOURCES_sound_rom   := $(FUZZ_MACHINE_SOURCES)
FUZZ_SOURCES_translator  := $(filter-out tools/recompiler/main.cpp,$(FUZZ_TRANSLATOR_SOURCES))
FUZZ_LIBS_machine_rom    := $(shell pkg-config --libs sdl2 libdw 2>/dev/null) -lz80ex
FUZZ_LIBS_sound_rom      := $(FUZZ_LIBS_machine_rom)
FUZZ_FLAGS   := -std=c++20 -g -O1 -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
                $(shell pkg-config --cflags sdl2 2>/dev/null) -DFUZZ_SOURCE_DIR='"$(CURDIR)"'
FUZZ_OBJ     := $(FUZZ_DIR)/obj

# The objects are shared by the targets and built in parallel (the machine is large).
$(FUZZ_OBJ)/%.o: %.cpp
	@mkdir -p $(@D)
	clang++ $(FUZZ_FLAGS) -MMD -MP -c $< -o $@
-include $(wildcard $(FUZZ_OBJ)/*.d $(FUZZ_OBJ)/*/*.d $(FUZZ_OBJ)/*/*/*.d $(FUZZ_OBJ)/*/*/*/*.d)

define fuzz_target_rule
$(FUZZ_DIR)/fuzz_$(1): tests/fuzz/libfuzzer_main.cpp $(patsubst %.cpp,$(FUZZ_OBJ)/%.o,$(or $(FUZZ_SOURCES_$(1)),$(FUZZ_SOURCES)))
	clang++ $(FUZZ_FLAGS) -DFUZZ_ENTRY=fuzz_$(1) $$^ -o $$@ $(FUZZ_LIBS_$(1))
endef
$(foreach t,$(FUZZ_TARGETS),$(eval $(call fuzz_target_rule,$(t))))

fuzz: fuzz-deps
	@$(MAKE) --no-print-directory -j $(JOBS) $(FUZZ_TARGETS:%=$(FUZZ_DIR)/fuzz_%)
	@failed=0; \
	for t in $(FUZZ_TARGETS); do \
	  rm -rf $(FUZZ_DIR)/found/$$t; mkdir -p $(FUZZ_DIR)/corpus/$$t $(FUZZ_DIR)/found/$$t; \
	  start=$$(date +%s); \
	  $(FUZZ_DIR)/fuzz_$$t -max_total_time=$(FUZZ_TIME) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_DIR)/found/$$t/ $(FUZZ_DIR)/corpus/$$t tests/fuzz/corpus/$$t \
	    > $(FUZZ_DIR)/$$t.log 2>&1; \
	  status=$$?; \
	  runs=$$(sed -n 's/^stat::number_of_executed_units: *//p' $(FUZZ_DIR)/$$t.log); \
	  found=$$(ls $(FUZZ_DIR)/found/$$t | wc -l); \
	  echo "fuzz $$t: $$(( $$(date +%s) - start )) s, $${runs:-?} runs, $$found found, status $$status (log $(FUZZ_DIR)/$$t.log)"; \
	  for f in $(FUZZ_DIR)/found/$$t/*; do \
	    [ -e "$$f" ] && cp "$$f" tests/fuzz/corpus/$$t/ && echo "  kept $$f in tests/fuzz/corpus/$$t/"; \
	  done; \
	  [ $$status -eq 0 ] && [ $$found -eq 0 ] || failed=1; \
	done; \
	exit $$failed

clean:
	rm -rf $(BUILD)
