#!/usr/bin/env bash
# Installs what Zorvat needs on Debian 12 (only what is missing), then
# configures and builds it in ./build.
#   setup.sh run    the program only
#   setup.sh test   the program and its tests
#   setup.sh bench  the program's library and the benchmark
#   setup.sh        all of them
set -euo pipefail
cd "$(dirname "$0")/.."

purpose=${1:-all}
# To build and run: Qt, its own Russian texts, the fonts that stand in for Arial,
# and one that draws the marks error messages put for invisible characters.
packages=(cmake g++ ninja-build qt6-base-dev qt6-translations-l10n fonts-liberation fonts-symbola)
# The tests: GoogleTest, and Qt's private headers, through which they switch
# platform accessibility on as a screen reader does.
test_packages=(libgtest-dev qt6-base-private-dev)
case "$purpose" in
  run)   options=(-DBUILD_TESTING=OFF -DZORVAT_BENCH=OFF); targets=(--target zorvat) ;;
  test)  options=(-DBUILD_TESTING=ON -DZORVAT_BENCH=OFF); targets=(); packages+=("${test_packages[@]}") ;;
  bench) options=(-DBUILD_TESTING=OFF -DZORVAT_BENCH=ON); targets=(--target zorvat_bench) ;;
  all)   options=(-DBUILD_TESTING=ON -DZORVAT_BENCH=ON); targets=(); packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [run|test|bench]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" ${ZORVAT_CMAKE_ARGS:-}
cmake --build build --parallel "${targets[@]}"
