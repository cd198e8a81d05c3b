#!/bin/bash
# Draws the includes between the model's folders as a Graphviz graph on standard output:
# one node per library folder of src/ (subfolders count as their folder), one arrow from a
# folder down to each folder it includes, labelled with the number of includes,
# laid out from the bottom up in the library order of
# src/CMakeLists.txt, so that an edge running up stands out (it is drawn red; the guard test
# guard.library_order fails on it too). Render it with `dot -Tsvg`.
#   scripts/include-graph.sh > includes.dot
set -euo pipefail
cd "$(dirname "$0")/.."
order=$(sed -n '/^set(CORVEX_LIBRARY_ORDER/,/)/p' src/CMakeLists.txt | tr -d '()' | sed 's/set//;s/CORVEX_LIBRARY_ORDER//' | tr -s ' \n' ' ')
order="$order qt"
place() { local i=0; for f in $order; do [ "$f" = "$1" ] && { echo $i; return; }; i=$((i + 1)); done; echo -1; }
echo "digraph includes {"
echo "  rankdir=BT; node [shape=box];"
for f in $order; do echo "  \"$f\";"; done
grep -rHo --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]*/' src |
  sed -E 's#^src/([a-z_]+)/[^:]*:.*"([a-z_]+)/$#\1 \2#' |
  awk '$1 != $2' | sort | uniq -c |
  while read -r count from to; do
    [ "$(place "$to")" -lt 0 ] && continue
    color=black
    [ "$(place "$to")" -gt "$(place "$from")" ] && color=red
    echo "  \"$to\" -> \"$from\" [dir=back, label=$count, color=$color];"
  done
echo "}"
