# Two commands a fresh Debian 12 machine needs: `make run` and `make test`.
# Each installs the missing Debian packages when run as root (otherwise it
# prints the one apt-get line and stops), configures and builds.

PACKAGES := cmake ninja-build g++ clang qt6-base-dev libgtest-dev libbenchmark-dev \
            xvfb xauth xdotool x11-utils fonts-dejavu-core fonts-liberation \
            libfreetype-dev zlib1g-dev xfonts-base xfonts-utils console-setup-linux
# Checking and packaging what gets installed; avra assembles the HEX files in a test.
PACKAGES += desktop-file-utils appstream shared-mime-info dpkg-dev avra librsvg2-bin
# avr-gcc builds the generated headers for an ATmega328P in a test.
PACKAGES += gcc-avr avr-libc
# Real bitmap fonts of 17 to 32 pixels for the import tests.
PACKAGES += xfonts-75dpi xfonts-100dpi xfonts-terminus
# The independent reading of PCF the own readers are checked against.
PACKAGES += pcf2bdf
# The real-window test of focus and stacking runs under a window manager too.
PACKAGES += openbox
# FreeType's own bitmaps of a font file, to check the fill from one against.
PACKAGES += otf2bdf
# The English interface (lupdate, lrelease, their CMake package) and Qt's own
# dialog texts in Russian and English.
PACKAGES += qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
BUILD    ?= build
ASAN     ?= build-asan
FUZZ     ?= build-fuzz
CLANG    ?= build-clang
GCC_RELEASE ?= build-release
PACKAGE_BUILD ?= build-package
FUZZ_SECONDS ?= 20
# The largest files are those of a 32 x 32 x 256 set, 279 KB (.sam) and
# 787 KB (.heb); libFuzzer would otherwise stop at 4 KB. Full-size seeds of
# each kind are in the corpora.
FUZZ_MAX_LEN ?= 1048576
# Each corpus must hold a seed as large as the largest file of its kind (a
# set file 279 KB, a .heb 787 KB, the BDF of the largest set 95 KB, a
# 512-glyph 32 x 32 PSF 65 KB, the PCF of Terminus 32 41 KB, the picture
# sheet of a 32 x 32 x 256 set 278 KB), or the run
# never tries one.
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Our own builds keep the tree free of warnings; a plain cmake build does not fail on one.
CMAKE_FLAGS += -DRASTRION_WERROR=ON

.PHONY: run test build setup unit asan smoke fuzz bench clean clang-release release-programs package \
        translations

setup:
	@missing=$$(for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing: $$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Run as root:"; \
	    echo "  apt-get install -y $$missing"; \
	    exit 1; \
	  fi; \
	fi

# Refreshes the English translation from the sources: new texts come in
# unfinished, with their English still to be written in the .ts; texts gone
# from the sources leave it. A test fails while any text lacks its English.
LUPDATE ?= /usr/lib/qt6/bin/lupdate
translations:
	$(LUPDATE) -locations none -no-obsolete -source-language ru -target-language en \
	  -extensions cpp,h ui editor raster app core/formats/table.cpp -ts translations/rastrion_en.ts

build: setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DRASTRION_BENCH=ON
	cmake --build $(BUILD)

run: build
	./$(BUILD)/app/rastrion

unit: build
	cd $(BUILD) && ctest --output-on-failure -j $$(nproc)

asan: setup
	cmake -S . -B $(ASAN) $(CMAKE_FLAGS) -DRASTRION_SANITIZE=ON
	cmake --build $(ASAN)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $$(nproc)

smoke: build
	tests/smoke/run_smoke.sh $(BUILD)/app/rastrion
	tests/smoke/focus_and_stacking.sh $(BUILD)/app/rastrion
	tests/smoke/small_screens.sh $(BUILD)/app/rastrion

fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) $(CMAKE_FLAGS) -DRASTRION_FUZZ=ON
	cmake --build $(FUZZ)
	@for target in $(FUZZ)/fuzz/fuzz_*; do \
	  [ -x "$$target" ] || continue; \
	  name=$$(basename $$target); \
	  echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  mkdir -p $(FUZZ)/corpus/$$name; \
	  largest=$$(find fuzz/corpus/$$name -type f -printf '%s\n' | sort -n | tail -n1); \
	  full=$$(case $$name in fuzz_bdf_font) echo 95000;; fuzz_pcf_font) echo 40000;; fuzz_picture_sheet) echo 278000;; fuzz_gzip) echo 70000;; fuzz_psf_file) echo 65536;; fuzz_winfnt) echo 60000;; fuzz_set_file) echo 278000;; fuzz_c_font) echo 220000;; fuzz_text_check) echo 65536;; fuzz_unifont_hex) echo 200000;; *) echo 786000;; esac); \
	  [ "$${largest:-0}" -ge $$full ] || { echo "fuzz/corpus/$$name: no full-size seed"; exit 1; }; \
	  $$target -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) -print_final_stats=1 \
	    $(FUZZ)/corpus/$$name fuzz/corpus/$$name || exit 1; \
	done

# Release with clang: the optimiser's warnings and the tests at -O3.
clang-release: setup
	CC=clang CXX=clang++ cmake -S . -B $(CLANG) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(CLANG)
	cd $(CLANG) && ctest --output-on-failure -j $$(nproc)

# What a packager builds: the programs and their modules in Release (-O3,
# where GCC warns of more than at -O2), with GCC and with clang, warnings as
# errors. Part of `make test`; the whole tree with its tests under clang
# (`make clang-release`) would not fit a 2-core CI run.
PROGRAMS := rastrion rastrion-convert rastrion-convert-font rastrion-convert-bitmap
release-programs: setup
	cmake -S . -B $(GCC_RELEASE) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(GCC_RELEASE) --target $(PROGRAMS)
	CC=clang CXX=clang++ cmake -S . -B $(CLANG) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(CLANG) --target $(PROGRAMS)

# The .deb as a packager builds it: Release, installed under /usr.
package: setup
	cmake -S . -B $(PACKAGE_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(PACKAGE_BUILD) --target package
	@ls $(PACKAGE_BUILD)/rastrion_*.deb

test: unit asan smoke fuzz release-programs

bench: build
	./$(BUILD)/bench/rastrion_bench
	bench/startup.sh $(BUILD)/app/rastrion
	bench/first_paint.sh $(BUILD)/app/rastrion
	bench/bench_check_text.sh $(BUILD)/cli/rastrion-convert

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ) $(CLANG) $(GCC_RELEASE) $(PACKAGE_BUILD)
