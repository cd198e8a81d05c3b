#!/usr/bin/env bash
# Builds the model of Corvex with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/
# and runs its tests under them: each GoogleTest program as a whole in a random order (shuffle.*,
# every test of it in one process), and the replay of every fuzz corpus.
# The Qt renderer and its QtTests are left out of this run to keep CI short; set
# CORVEX_SANITIZE_QT=ON to include them. Any report fails the run. Extra arguments go to the
# configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" \
  -DCORVEX_SANITIZE=ON -DCORVEX_BUILD_BENCH=OFF -DCORVEX_WITH_QT="${CORVEX_SANITIZE_QT:-OFF}" "$@"
cmake --build build-asan -j"$(nproc)"
cd build-asan
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/../tests/sanitizers/lsan.supp"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
