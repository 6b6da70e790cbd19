# The two commands of the README: `make run` and `make test`.
# Both install what is missing from Debian's packages, configure and build.

PACKAGES := cmake g++ make qt6-base-dev qt6-translations-l10n libboost-math-dev libgtest-dev \
            fonts-ipafont fonts-liberation xvfb xauth poppler-utils
BUILD    := build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test bench build deps clean

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    echo "No display found: starting Orvista under xvfb-run."; \
	    cd $(BUILD)/bin && xvfb-run -a -s "-screen 0 1280x1024x24" ./Orvista; \
	else \
	    cd $(BUILD)/bin && ./Orvista; \
	fi

# The tests that drive Qt's own modal dialogs answer them from a polling timer, which a machine
# busy with other tests can starve: they run first, alone, then everything else in parallel.
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -R '^QtDialogs\.'
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j $(JOBS) -E '^QtDialogs\.'

# Start-up, hand-over, files and printing on the largest inputs, each beside its baseline.
bench: build
	cd $(BUILD)/bin && ./bench_orvista

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

clean:
	rm -rf $(BUILD)
