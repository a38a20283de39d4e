# Quick start: `make test` (install what is missing, build in build/, run every test)
# and `make demo` (build optimised and play the demo ROM set: in a window with sound when a
# display is there, headless otherwise). `make fuzz` runs the fuzz targets of the parsers that
# take outside input and of the machine and the translator on ROM contents (clang's libFuzzer,
# FUZZ_TIME seconds each).

BUILD   := build
RELEASE := build/release
JOBS    ?= $(shell nproc)

# Each target installs the Debian packages it needs (tools/install_packages.sh names them):
# the demo only what builds and runs the program and its demo ROM set, the tests and the fuzz
# targets their own tools besides.
INSTALL := tools/install_packages.sh

# The optimised build without sanitizers is the one that ships (build/release). Every target
# that uses it passes its whole configuration, so none inherits another's: `make test` builds
# all of it with warnings as errors, `make demo` and `make bench` without (a newer compiler's
# new warning must not stop a user's demo).
RELEASE_CONFIG := -DCMAKE_BUILD_TYPE=Release -DQX_SANITIZE=OFF

.PHONY: all deps demo-deps fuzz-deps configure build test demo bench native fuzz clean

all: build

deps:
	@$(INSTALL) demo test

demo-deps:
	@$(INSTALL) demo

fuzz-deps:
	@$(INSTALL) demo fuzz

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_SANITIZE=ON -DQX_WERROR=ON

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# After every test on the sanitizer build, the 68000 and Z80 vectors and the end-to-end tests
# run once more on the optimised build without sanitizers (build/release, shared with `make
# bench`): it is the one that ships, and the only one with the interpreter's threaded dispatch.
# There too the crash report of a shipped program is checked to name its source lines.
# Every target of it is built (the programs, the translator, the benchmarks), so that a warning
# anywhere in what ships fails the tests.
SHIPPED_TESTS := ^(m68k_vectors|z80_vectors|e2e\.|video_e2e\.|sound_e2e\.|shipped\.)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(RELEASE) $(RELEASE_CONFIG) -DQX_WERROR=ON
	cmake --build $(RELEASE) -j $(JOBS)
	cd $(RELEASE) && ctest --output-on-failure --no-tests=error -j $(JOBS) -R '$(SHIPPED_TESTS)'

# The demo runs the optimised build with the demo's recompiled routines (the build in build/
# carries the sanitizers, for the tests).
demo: demo-deps
	cmake -S . -B $(RELEASE) $(RELEASE_CONFIG) -DQX_WERROR=OFF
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
	cmake -S . -B $(RELEASE) $(RELEASE_CONFIG) -DQX_WERROR=OFF
	cmake --build $(RELEASE) -j $(JOBS)
	@for b in $(RELEASE)/bench_*; do [ -x "$$b" ] && JOBS=$(JOBS) "$$b" || true; done

# A native build for a ROM set: build/native/skelvane with its routines (docs/running.md).
# With FRAMES=N it repeats a headless run of N frames with --dump-misses and a new translation
# until a run adds no entry.
native: demo-deps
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
                host/options.cpp host/input_script.cpp core/output_file.cpp diagnostics/miss_dump.cpp \
                diagnostics/entry_list.cpp core/rom_loader.cpp
FUZZ_M68K_SOURCES := $(filter-out m68k/image_bus.cpp,$(wildcard m68k/*.cpp))
FUZZ_MACHINE_SOURCES := tests/fuzz/fuzz_support.cpp tests/fuzz/fuzz_machine.cpp $(FUZZ_M68K_SOURCES) \
                $(filter-out host/main.cpp,$(wildcard core/*.cpp recompiled/*.cpp video/*.cpp sound/*.cpp \
                  host/*.cpp diagnostics/*.cpp sound/ym2610/*.cpp))
FUZZ_TRANSLATOR_SOURCES := tests/fuzz/fuzz_support.cpp tests/fuzz/fuzz_translator.cpp $(FUZZ_M68K_SOURCES) \
                m68k/image_bus.cpp $(wildcard tools/recompiler/*.cpp) core/rom_loader.cpp core/game_layout.cpp \
                core/code_checksum.cpp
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
