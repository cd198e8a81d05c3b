#!/usr/bin/env bash
# Fails when a C++ file of the tree is off the format .clang-format gives (clang-format 14), and
# names each such file. `bash scripts/check-format.sh --fix` formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format || true)
if [[ -z $format ]]; then
  echo "check-format: clang-format is not installed (Debian's clang-format)" >&2
  exit 1
fi
# The tracked files in a git checkout; in a tree without git (an unpacked source tree, a machine
# without git) every such file under the four folders.
files() {
  if [[ -d .git || -f .git ]] && command -v git >/dev/null 2>&1; then
    git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h'
  else
    find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z
  fi
}
if [[ ${1:-} == --fix ]]; then
  files | xargs -0 -r -P"$(nproc)" -n 50 "$format" -i
  exit 0
fi
off=$(files | xargs -0 -r -P"$(nproc)" -n 50 "$format" --dry-run 2>&1 | sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [[ -n $off ]]; then
  echo "check-format: these files are off the format; bash scripts/check-format.sh --fix formats them:" >&2
  echo "$off" >&2
  exit 1
fi
echo "check-format: every C++ file is formatted"
