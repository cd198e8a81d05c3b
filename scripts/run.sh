#!/usr/bin/env bash
# Installs what is missing, builds the program (only what it needs to run: no tests, benchmarks
# or fuzz targets, which scripts/test.sh builds) and starts it. Extra arguments go to the
# configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build -j"$(nproc)" --target corvex_run
exec build/bin/corvex
