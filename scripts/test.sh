#!/usr/bin/env bash
# Installs what is missing, builds Corvex with its tests and runs every test. The Qt tests use
# the offscreen platform, so no display is needed. Extra arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh "$@"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
