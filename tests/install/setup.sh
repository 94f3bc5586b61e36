# Sourced by check_install.sh and check_package.sh with the build folder as $1: the folders they
# work with, a scratch folder removed on exit, and fail.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_tree=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/bt-$(basename "$0" .sh).XXXXXX")
trap 'rm -rf "$work"' EXIT
# What the installed programs must run without.
hidden=("$source_tree")
[[ $build == "$source_tree"/* ]] || hidden+=("$build")

fail() {
  echo "$(basename "$0" .sh): $*" >&2
  exit 1
}
