#!/usr/bin/env bash
# Sets up and builds Zorvat with its tests, then runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
