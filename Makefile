# The two commands every user starts with: `make run` and `make test`.
SETUP := scripts/setup.sh

.PHONY: run test asan bench format clean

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

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
