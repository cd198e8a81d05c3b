#!/usr/bin/env bash
# Builds Corvex with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs its
# tests under them: each GoogleTest program as a whole in a random order (shuffle.*, every test
# of it in one process), the replay of every fuzz corpus, and the renderer's QtTests that start
# the program's windows (the start-up and quit as main() runs them, the end-to-end calculator and
# the main window, a quit while a printout prints), so that undefined
# behaviour in src/qt/ fails the run too. Only those QtTests are built, to keep CI short;
# CORVEX_SANITIZE_QT_TESTS names others (separated by ";"), "all" builds every one.
# Any report fails the run. Extra arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
qt_tests="${CORVEX_SANITIZE_QT_TESTS:-tst_startup;tst_calculator;tst_mainwindow;tst_quitwhileprinting}"
[ "$qt_tests" = all ] && qt_tests=""
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" \
  -DCORVEX_SANITIZE=ON -DCORVEX_BUILD_BENCH=OFF -DCORVEX_WITH_QT=ON -DCORVEX_QT_TESTS="${qt_tests}" "$@"
cmake --build build-asan -j"$(nproc)"
cd build-asan
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/../tests/sanitizers/lsan.supp"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
