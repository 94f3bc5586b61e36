#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the installed files, then runs the game and
# the backend from a copy of that prefix in a new folder while the source and build trees are
# hidden (run_hidden.sh).
#   check_install.sh BUILD_FOLDER
source "$(dirname "$0")/setup.sh"

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
prefix="$work/prefix"
for file in "$prefix"/bin/* "$prefix"/lib/bridgetrades/*; do
  if strings "$file" | grep -F -e "$source_tree" -e "$build"; then fail "$file names the source or build folder"; fi
done
desktop-file-validate "$prefix"/share/applications/*.desktop || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml || fail "the AppStream data is not valid"
for page in man6/bridgetrades.6.gz man8/bridgetrades-backend.8.gz; do
  zgrep -q '^\.SH OPTIONS' "$prefix/share/man/$page" || fail "the manual page $page has no options"
done
echo "check_install: the installed files are in place and valid"

copy="$work/elsewhere/bridgetrades"
mkdir -p "$work/elsewhere"
cp -a "$prefix" "$copy"
rm -rf "$prefix"
"$here/run_hidden.sh" "$copy" "${hidden[@]}"
