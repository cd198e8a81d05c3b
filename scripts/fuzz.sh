#!/usr/bin/env bash
# Builds the libFuzzer programs with clang in build-fuzz/ and runs one of them.
#   bash scripts/fuzz.sh <target> [seconds]     e.g. bash scripts/fuzz.sh plist_xml 600
# Targets: the fuzz/*_fuzz.cpp files. New inputs collect in build-fuzz/corpus/<target>; the
# committed seeds in fuzz/corpus/<target> are read, not changed. A crash leaves its input in
# build-fuzz/ as crash-*: add it to fuzz/corpus/<target> with the fix, so the replay test keeps it.
set -euo pipefail
cd "$(dirname "$0")/.."
target="$1"
seconds="${2:-600}"
bash scripts/install-deps.sh
if ! command -v clang++ >/dev/null || ! dpkg-query -W libclang-rt-14-dev >/dev/null 2>&1; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y -qq clang libclang-rt-14-dev
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVEX_FUZZ=ON \
  -DCORVEX_WITH_QT=OFF -DCORVEX_BUILD_TESTS=OFF -DCORVEX_BUILD_BENCH=OFF
cmake --build build-fuzz -j"$(nproc)" --target "fuzz_${target}"
mkdir -p "build-fuzz/corpus/${target}"
cd build-fuzz
"./bin/fuzz_${target}" "corpus/${target}" "../fuzz/corpus/${target}" -max_total_time="${seconds}" -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1
