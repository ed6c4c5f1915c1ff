# The two commands every user starts with: `make run` and `make test`.
SETUP := scripts/setup.sh

.PHONY: run test asan bench fuzz format clean

FUZZ_SECONDS ?= 60

run:
	@$(SETUP) default
	@scripts/run.sh

test:
	@$(SETUP) default
	ctest --preset default

asan:
	@$(SETUP) asan
	ctest --preset asan

bench:
	@$(SETUP) release
	@scripts/bench.sh

fuzz:
	@scripts/fuzz.sh $(FUZZ_SECONDS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
