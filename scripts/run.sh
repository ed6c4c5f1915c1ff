#!/usr/bin/env bash
# Starts the built program.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "Fristuhr has no window yet: this build holds the countdown core and its tests only (make test)."
