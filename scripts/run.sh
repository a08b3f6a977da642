#!/usr/bin/env bash
# Sets up and builds only what running Zorvat needs, then starts it
# (it needs an X11 display; on a Wayland desktop, XWayland).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run
exec ./build/zorvat
