#!/usr/bin/env bash
# Runs run_installed.sh on the installation in PREFIX with each HIDDEN folder (the source and build
# trees) hidden under an empty one, in a mount namespace of its own so that nothing else loses them
# (as root, or as any user through a user namespace).
#   run_hidden.sh PREFIX HIDDEN...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$1
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/bt-installed.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The script itself lies in the source tree, which it hides.
cp "$here/run_installed.sh" "$work/run_installed.sh"
if unshare --mount --map-root-user true 2>/dev/null; then
  unshare --mount --map-root-user bash "$work/run_installed.sh" "$prefix" "$work" "$@"
elif unshare --mount true 2>/dev/null; then
  unshare --mount bash "$work/run_installed.sh" "$prefix" "$work" "$@"
else
  echo "run_hidden: cannot make a mount namespace to hide the source tree (unshare --mount)" >&2
  exit 1
fi
