#!/usr/bin/env bash
# Sets up and builds only what running Zorvat needs, then starts it
# (it needs a graphical session: X11 or Wayland).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run
exec ./build/zorvat
