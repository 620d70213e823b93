# The two set-up commands of the README.
#   make demo   install what is missing, build the release configuration, run the main job on a bundled sample
#   make test   install what is missing, check the include layers and the formatting, build the test
#               configuration with sanitizers, run every test
#   make check  the two checks alone (scripts/check-layers, scripts/check-format)

JOBS ?= $(shell nproc 2>/dev/null || echo 4)
DEMO_HOME := $(CURDIR)/build/demo-home
SAMPLE ?= data/samples/l-bracket.step
DEMO_ENV := ZRL_REGISTRY_DIR=$(DEMO_HOME)/registry XDG_DATA_HOME=$(DEMO_HOME)/data

.PHONY: demo test deps check

deps:
	sh scripts/install-deps

demo: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZRL_BUILD_TESTS=OFF -DZRL_BUILD_BENCHMARKS=OFF
	cmake --build build/release -j $(JOBS) --target zorlent
	mkdir -p $(DEMO_HOME)
	$(DEMO_ENV) build/release/bin/zorlent setup --install-dir $(DEMO_HOME)/install > $(DEMO_HOME)/setup.log
	$(DEMO_ENV) build/release/bin/zorlent info $(SAMPLE)
	$(DEMO_ENV) build/release/bin/zorlent model $(SAMPLE)
	$(DEMO_ENV) build/release/bin/zorlent analyze $(SAMPLE)
	$(DEMO_ENV) build/release/bin/zorlent unfold $(SAMPLE)

check: deps
	python3 scripts/check-layers
	sh scripts/check-format

test: check
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZRL_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	ctest --test-dir build/test --output-on-failure -j $(JOBS)
