# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands every user starts with: `make run` and `make test`.
SETUP := scripts/setup.sh

.PHONY: run test dist cleanroom first-run deb deb-upgrade asan bench fuzz install uninstall autostart no-autostart pictures format clean

# make install PREFIX=/some/where installs elsewhere than ~/.local.
PREFIX ?=

FUZZ_SECONDS ?= 60

# make dist TAG=v1.0.3.2 makes the tarball of that tag.
TAG ?=

# make cleanroom CLEANROOM_PACKAGES=dbus-x11 adds packages to the fresh root before the run.
CLEANROOM_PACKAGES ?=

# The Debian release of the fresh roots (make cleanroom, first-run, deb): bookworm (Debian 12) or trixie
# (Debian 13).
SUITE ?= bookworm

# make run installs the program as make install does (the settings then live beside the installed program,
# where make clean cannot reach them) and starts it; first of all it asks whether there is a display.
run:
	@scripts/run.sh --check-display
	@$(SETUP) program
	@cmake --install build/program --strip $(if $(PREFIX),--prefix "$(PREFIX)") >/dev/null
	@scripts/run.sh

test:
	@$(SETUP) default
	ctest --preset default

# The release tarball build/dist/fristuhr-<version>.tar.xz, from the tag v<version> where there is one, else
# the last commit (make dist TAG=... for another); the same bytes from any clone.
dist:
	@TAG=$(TAG) scripts/dist.sh

# `make test` from a fresh clone in a minimal Debian root, as a new user runs it (needs root or sudo).
cleanroom:
	@SUITE=$(SUITE) scripts/cleanroom.sh $(CLEANROOM_PACKAGES)

# A new user's first `make run` in a fresh Debian root: no display, then Xvfb, then make clean (needs root
# or sudo).
first-run:
	@SUITE=$(SUITE) scripts/cleanroom_first_run.sh

# The Debian package, built in a fresh Debian root, linted, installed and tested in another
# (build/deb/<suite>/fristuhr_<version>_amd64.deb; needs root or sudo).
deb:
	@SUITE=$(SUITE) scripts/deb.sh

# A user's upgrade from Debian 12 to 13 through apt, with both packages built by make deb (needs root or
# sudo).
deb-upgrade:
	@scripts/deb_upgrade.sh

asan:
	@$(SETUP) asan
	ctest --preset asan

bench:
	@$(SETUP) release
	@scripts/bench.sh

fuzz:
	@scripts/fuzz.sh $(FUZZ_SECONDS)

install:
	@$(SETUP) program
	cmake --install build/program --strip $(if $(PREFIX),--prefix "$(PREFIX)")

uninstall:
	@scripts/uninstall.sh

# make autostart PANEL=1 starts the panel entry at login instead of CHECK.
autostart:
	@$(SETUP) program
	@KIND=$(if $(PANEL),panel,check) build/program/autostart.sh add $(PREFIX)

no-autostart:
	@$(SETUP) program
	@build/program/autostart.sh remove

pictures:
	@$(SETUP) default
	@scripts/pictures.sh

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# The build folders only: settings live beside the installed program or in ~/.config, never in build/.
clean:
	rm -rf build
