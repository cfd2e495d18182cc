# Two commands a fresh Debian 12 machine needs: `make run` and `make test`.
# Each installs the missing Debian packages when run as root (otherwise it
# prints the one apt-get line and stops), configures and builds.

PACKAGES := cmake ninja-build g++ clang qt6-base-dev libgtest-dev libbenchmark-dev \
            xvfb xauth xdotool x11-utils fonts-dejavu-core fonts-liberation \
            libfreetype-dev zlib1g-dev xfonts-base xfonts-utils console-setup-linux
BUILD    ?= build
ASAN     ?= build-asan
FUZZ     ?= build-fuzz
FUZZ_SECONDS ?= 20
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: run test build setup unit asan smoke fuzz bench clean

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

fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) $(CMAKE_FLAGS) -DRASTRION_FUZZ=ON
	cmake --build $(FUZZ)
	@for target in $(FUZZ)/fuzz/fuzz_*; do \
	  [ -x "$$target" ] || continue; \
	  name=$$(basename $$target); \
	  echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  mkdir -p $(FUZZ)/corpus/$$name; \
	  $$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    $(FUZZ)/corpus/$$name fuzz/corpus/$$name || exit 1; \
	done

test: unit asan smoke fuzz

bench: build
	./$(BUILD)/bench/rastrion_bench
	bench/startup.sh $(BUILD)/app/rastrion

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ)
