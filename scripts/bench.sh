#!/usr/bin/env bash
# Sets up, builds and runs the benchmark (headless).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh bench
QT_QPA_PLATFORM=offscreen ./build/bench/zorvat_bench
