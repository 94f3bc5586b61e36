# Build, run and test Bridge Trades. `make run` plays, `make test` runs every test.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

PACKAGES := cmake ninja-build g++ pkg-config python3 python3-pil \
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev libjpeg62-turbo-dev fonts-dejavu-core \
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libpugixml-dev libsodium-dev \
  libcli11-dev libcpp-httplib-dev libwebkit2gtk-4.1-dev libsqlite3-dev sqlite3 libgtest-dev libgmock-dev googletest libbenchmark-dev \
  xvfb xauth curl chromium clang-14 libclang-rt-14-dev \
  help2man dpkg-dev lintian desktop-file-utils appstream

# The sound effects and the music loop are synthesised with numpy by `make art`.
PACKAGES += python3-numpy
# The browser build: Debian's emscripten (tools/web/toolchain.sh makes it usable); its libraries are
# built from Debian's source packages (tools/web/build-libraries.sh). Its test drives Chromium.
PACKAGES += emscripten
# clang's libc++ (the browser's standard library, and Android's) checks that the sources compile with it.
PACKAGES += libc++-14-dev libc++abi-14-dev

# The PostgreSQL store builds on libpqxx; its tests and benchmark start a scratch cluster of their own.
PACKAGES += postgresql libpqxx-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build run test install package bench fuzz sanitize art web clean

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

# Installs the game, its backend and their files under PREFIX (DESTDIR=... stages them elsewhere).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of the same files under /usr, in $(BUILD)/bridgetrades_VERSION_ARCH.deb.
package: build
	cd $(BUILD) && cpack

# BENCH_CPUS=2,3 pins the benchmarks to those cores (taskset), for steadier figures on a busy machine;
# the goal table pins its whole-process autoplay runs the same way and leaves the cold start unpinned.
BENCH_CPUS ?=
BENCH_PIN := $(if $(BENCH_CPUS),taskset -c $(BENCH_CPUS))

bench: build
	@mkdir -p $(BUILD)/bench/results
	@for b in $$(find $(BUILD)/bench -type f -executable -name 'bench_*' | sort); do echo "== $$b"; \
	  $(BENCH_PIN) "$$b" --benchmark_min_time=0.2 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
	    --benchmark_out=$(BUILD)/bench/results/$$(basename $$b).json --benchmark_out_format=json || exit 1; done
	@BENCH_CPUS=$(BENCH_CPUS) /usr/bin/python3 bench/goal_table.py $(BUILD)

# Fuzzing: clang 14 builds only the fuzz targets and the libraries they load (-O0 with line tables:
# about 40 % less compile time than -O1, and the same stack traces); each target then runs
# FUZZ_SECONDS, JOBS targets at a time (tools/build/fuzz_one.sh), on a scratch copy of its seed
# corpus, with the libFuzzer flags in fuzz/<name>.options when there is one (lines starting with #
# are comments). A crash fails the run and leaves its input in $(FUZZ_BUILD)/fuzz-artifacts.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  "-DCMAKE_CXX_FLAGS_RELEASE=-O0 -gline-tables-only" -DBT_BUILD_FUZZ=ON -DBT_BUILD_TESTS=OFF -DBT_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@find $(FUZZ_BUILD)/fuzz -maxdepth 1 -type f -executable -name 'fuzz_*' | sort | \
	  xargs -P $(JOBS) -n 1 tools/build/fuzz_one.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The test suite built and run under AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_BUILD ?= build-sanitize
sanitize:
	$(MAKE) test BUILD=$(SANITIZE_BUILD) CMAKE_FLAGS="-DBT_SANITIZE=ON $(CMAKE_FLAGS)"

# The game for the browser: WEB_BUILD/index.html beside its script, wasm and data (see the README's
# "Play in a browser"); the libraries it links are built once and kept in WEB_BUILD/sysroot.
WEB_BUILD ?= build-web
web: deps
	JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS)" tools/web/build-game.sh $(WEB_BUILD)

# The pictures, minigame templates and sounds are made by scripts; their output is committed.
art: deps
	/usr/bin/python3 tools/art/make_app_icon.py
	/usr/bin/python3 tools/art/make_trade_puzzle_art.py
	/usr/bin/python3 tools/minigames/trade_puzzle_templates.py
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
	/usr/bin/python3 tools/sound/make_sounds.py

clean:
	rm -rf $(BUILD)
