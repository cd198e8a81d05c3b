#!/usr/bin/env bash
# A start with a long schedule left open beside a start with the same calculation over one year:
# the annuity of 12.5 % compounded and paid daily, payments of 100, over 100 years (36,501 rows)
# and over 1 year (366 rows), each left with the details open at the quit. Both programs are
# Corvex; they take turns (100 years, 1 year, ...), each pair of runs gives a ratio, and the
# medians of those ratios are printed with the medians of the figures, as bench/startup.sh
# prints them: the time from the process's start until the window's pixels, rows included, stay
# unchanged for STILL_MS (1500) ms, the CPU time until then, the peak memory.
#
#   bash bench/scheduleatstart.sh [pairs (11)]       after building the corvex and
#                                                     bench_scheduletyping targets
#   taskset -c 6,7 bash bench/scheduleatstart.sh     on two cores of its own
#   WM=openbox bash bench/scheduleatstart.sh         under a window manager (bench/startup.sh)
#
# The homes are written first by bench_scheduletyping --save-home on a private Xvfb (xvfb-run),
# then bench/startup.sh times the starts with HOME_SEED (100 years) and REFERENCE_SEED (1 year).
# The pixels must stay still for 1.5 s: longer than the two 500 ms waits that a key runs before
# the schedule, so that a window whose rows are still to come is never taken for the end. That
# both windows ended with their rows painted shows in the "bottom ink" column (the pixels of the
# window's bottom third, where the list is, that differ from its commonest colour): the script
# fails when a run of the 100 years ends with less than half the ink of the 1 year's median.
#
# Needs what bench/startup.sh needs, and xvfb-run (the xvfb package).
set -euo pipefail

runs=${1:-11}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
saver="$build/bin/bench_scheduletyping"
if [[ ! -x $saver ]]; then
  echo "no $saver: build the bench_scheduletyping target first" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "Writing the homes of the two starts..." >&2
for what in "100:$work/hundred" "1:$work/year"; do
  LC_ALL=C.UTF-8 timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" "$saver" --save-home="${what#*:}" \
    --years="${what%%:*}" >"$work/save.log" 2>&1 || {
    cat "$work/save.log" >&2
    exit 1
  }
done

echo "\"Corvex\": the start with the 100 years (36,501 rows) open; \"Corvex (reference home)\": with the 1 year (366 rows)."
HOME_SEED="$work/hundred" REFERENCE_SEED="$work/year" STILL_MS=${STILL_MS:-1500} PAIRS_OUT="$work/pairs" \
  bash "$root/bench/startup.sh" "$runs"

# Columns 6 and 12 of the pairs: the bottom ink of the 100 years' and of the 1 year's last picture.
reference_ink=$(cut -d' ' -f12 "$work/pairs" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
if awk -v least="$reference_ink" '$6 * 2 < least { bad = 1 } END { exit !bad }' "$work/pairs"; then
  echo "A start with the 100 years ended without its rows painted (bottom ink under half the 1 year's $reference_ink)." >&2
  exit 1
fi
echo "Every start ended with its rows painted (bottom ink of the 1 year's start: $reference_ink)."
