# Build, run and test Bridge Trades. `make run` plays, `make test` runs every test.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

PACKAGES := cmake ninja-build g++ pkg-config python3 python3-pil \
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core \
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libpugixml-dev libsodium-dev \
  libcli11-dev libcpp-httplib-dev libwebkit2gtk-4.1-dev libsqlite3-dev sqlite3 libgtest-dev libgmock-dev googletest libbenchmark-dev \
  xvfb xauth curl chromium

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build run test bench art clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

configure: $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/bridgetrades $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

# BENCH_CPUS=2,3 pins the benchmarks to those cores (taskset), for steadier figures on a busy machine.
BENCH_CPUS ?=
BENCH_PIN := $(if $(BENCH_CPUS),taskset -c $(BENCH_CPUS))

bench: build
	@mkdir -p $(BUILD)/bench/results
	@for b in $$(find $(BUILD)/bench -type f -executable -name 'bench_*' | sort); do echo "== $$b"; \
	  $(BENCH_PIN) "$$b" --benchmark_min_time=0.2 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
	    --benchmark_out=$(BUILD)/bench/results/$$(basename $$b).json --benchmark_out_format=json || exit 1; done
	@$(BENCH_PIN) /usr/bin/python3 bench/goal_table.py $(BUILD)

# The pictures and minigame templates are drawn by scripts; their output is committed.
art: deps
	/usr/bin/python3 tools/art/make_game_art.py
	/usr/bin/python3 tools/art/make_overlay_art.py
	/usr/bin/python3 tools/art/make_game_scene.py
	/usr/bin/python3 tools/art/make_minigame_art.py
	/usr/bin/python3 tools/art/make_trade_meter_art.py
	/usr/bin/python3 tools/art/make_trade_stage_art.py
	/usr/bin/python3 tools/art/make_ad_art.py
	/usr/bin/python3 tools/minigames/make_minigame_templates.py
	/usr/bin/python3 tools/minigames/trade_meter_templates.py
	/usr/bin/python3 tools/minigames/trade_stage_templates.py
	/usr/bin/python3 tools/sample/make_art.py

clean:
	rm -rf $(BUILD)
