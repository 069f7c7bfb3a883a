# make run    build the game and open it (ARGS="--lang ko" passes options to the host)
# make test   run every test, then once more under the sanitizers, and the threaded ones under the thread sanitizer
# make bench  measure speed and memory
# make shots  write screenshots to build/shots
# make check  the direction of includes, clang-format and clang-tidy (make format mends clang-format's findings)
JOBS := $(shell nproc)
SOURCES = $(shell find src tools tests -name '*.cpp' -o -name '*.h')

.PHONY: run test bench shots check format build configure setup clean

run: configure
	cmake --build --preset release --target game
	build/bin/lumidor $(ARGS)

test: build
	ctest --preset release -j $(JOBS)
	cmake --preset sanitize --log-level=WARNING >/dev/null
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(JOBS)
	cmake --preset tsan --log-level=WARNING >/dev/null
	cmake --build --preset tsan
	ctest --preset tsan -j $(JOBS)

# The starts through the Java host want a display; without one they get a virtual one.
bench: build
	$(if $(DISPLAY),,xvfb-run --auto-servernum --server-args "-screen 0 1280x1400x24") build/bin/lumidor-bench

shots: build
	scripts/shots.sh

check: configure
	@scripts/check-includes.sh
	@scripts/setup.sh clang-format clang-tidy
	@clang-format --dry-run --Werror $(SOURCES)
	run-clang-tidy -quiet -j $(JOBS) -p build -extra-arg=-Wno-unknown-warning-option '$(CURDIR)/(src|tools|tests)/'

format:
	@clang-format -i $(SOURCES)

build: configure
	cmake --build --preset release

configure: setup
	cmake --preset release --log-level=WARNING >/dev/null

setup:
	@scripts/setup.sh

clean:
	rm -rf build
