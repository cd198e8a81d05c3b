#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates the desktop entry, checks the icons and
# starts the installed program once on the offscreen platform: it must find its resources in the
# prefix and paint its main window. Arguments: cmake, the build folder.
set -euo pipefail
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

desktop-file-validate "$prefix/share/applications/corvex.desktop"
for size in 16 22 24 32 48 64 128 256; do
  test -s "$prefix/share/icons/hicolor/${size}x${size}/apps/corvex.png" || { echo "no ${size}x${size} icon"; exit 1; }
done
test -x "$prefix/bin/corvex"
test -d "$prefix/share/corvex/resources/LifeTables"
if [ -e "$prefix/bin/resources" ]; then echo "the prefix has resources beside the program"; exit 1; fi

# A fresh home: the first start of a new user, nothing of the build tree in reach.
mkdir -p "$work/home"
output=$(cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
  XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
  CORVEX_QUIT_AFTER_FIRST_PAINT=1 timeout 60 "$prefix/bin/corvex" 2>"$work/stderr") || {
  echo "the installed program did not paint its main window and quit (status $?)"; cat "$work/stderr"; exit 1; }
echo "$output"
used=$(echo "$output" | sed -n 's/^.*resources: //p')
if [ -z "$used" ] || [ "$(realpath "$used")" != "$(realpath "$prefix/share/corvex/resources")" ]; then
  echo "the program did not use the installed resources"; exit 1
fi
test -d "$work/home/.config/Orvantek/Corvex" || { echo "no settings folder in the configuration folder"; exit 1; }
echo "installed program ran from $prefix"
