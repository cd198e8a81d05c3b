# shellcheck shell=bash
# The folders that the tests must leave as they found them, for .ci/run (sourced): /tmp, and every
# folder from the temporary folder of a pass up to the root, each with its mode and owner. A test
# that took the sticky bit off /tmp, say, would let any account delete or replace any other
# account's files there; CI fails naming the folder that changed.

# One line per folder: its mode, owner and group, then its path. The folder given first, and every
# folder above it up to the root; then the others given.
folder_modes() {
  local folder=$1 other
  shift
  while :; do
    stat -L -c '%a %U:%G %n' -- "$folder"
    [ "$folder" = / ] || [ "$folder" = . ] && break
    folder=$(dirname -- "$folder")
  done
  for other in "$@"; do stat -L -c '%a %U:%G %n' -- "$other"; done
}

# Fails, naming each folder of `before` (folder_modes' lines) whose mode or owner is another now.
check_folder_modes() {
  local before=$1 line path now status=0
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    path=${line#* }
    path=${path#* }
    now=$(stat -L -c '%a %U:%G %n' -- "$path" 2>/dev/null) || now="(gone) $path"
    if [ "$now" != "$line" ]; then
      echo "ci: the tests changed the mode or owner of $path: it was ${line% "$path"}, it is ${now% "$path"}"
      status=1
    fi
  done <<<"$before"
  return "$status"
}

# Runs the command given and fails, besides when it fails, when /tmp or a folder from the temporary
# folder (TMPDIR, else /tmp) up to the root has another mode or owner after it.
keeping_folder_modes() {
  local before status=0
  before=$(folder_modes "${TMPDIR:-/tmp}" /tmp)
  "$@" || status=$?
  check_folder_modes "$before" || status=1
  return "$status"
}
