# The front door. Each target does all that it needs, starting from a bare Debian 12.
#
#   make                      build into build/bin
#   make test [TESTS=regex]   build and run the tests
#   make demo                 build and run the examples; their files land in build/demo
#   make bench [BENCH=text]   build and run the benchmarks
#   make clean                remove the build folder with its Wine prefix
#
# DEPLOYMENT=file builds with other deployment values than those of cmake/deployment.cmake.

CACHE := $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/vantrel
LIBRARIES := $(CACHE)/libraries-1

.PHONY: all configure test demo bench clean

all: configure
	@cmake --build build

configure:
	@tools/install-packages
	@tools/build-libraries "$(LIBRARIES)"
	@tools/build-emulated-wine "$(CACHE)/emulated-wine"
	@test -f build/build.ninja -a -z "$(DEPLOYMENT)" || cmake -S . -B build -G Ninja \
	    --toolchain cmake/mingw_i686.cmake -DVANTREL_LIBRARIES="$(LIBRARIES)" \
	    $(if $(DEPLOYMENT),-DVANTREL_DEPLOYMENT_FILE="$(abspath $(DEPLOYMENT))")

test: all
	@tools/with-wine ctest --test-dir build --parallel 4 --output-on-failure --no-tests=error \
	    $(if $(TESTS),--tests-regex '$(TESTS)')

demo: all
	@tools/with-wine sh -c 'tools/run-tour build/demo && echo && tools/run-browser build/demo'

bench: all
	@tools/run benchmarks $(BENCH)

clean:
	rm -rf build
