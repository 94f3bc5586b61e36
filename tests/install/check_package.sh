#!/usr/bin/env bash
# Builds the Debian package of the build, checks it with dpkg-deb, lintian and apt, unpacks it with
# dpkg into a scratch root, and runs its game and backend there while the source and build trees
# are hidden (run_hidden.sh).
#   check_package.sh BUILD_FOLDER
source "$(dirname "$0")/setup.sh"

rm -f "$build"/bridgetrades_*.deb
(cd "$build" && cpack >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack failed"; }
package=$(ls "$build"/bridgetrades_*.deb)
dpkg-deb --info "$package" >"$work/info"
for field in Package Version Architecture Maintainer Depends Description; do
  grep -q "^ $field: " "$work/info" || fail "the package has no $field"
done
grep -q '^ Depends: .*libsdl2-2.0-0' "$work/info" || fail "the dependencies were not taken from the binaries"
dpkg-deb --contents "$package" >"$work/contents"
for file in ./usr/bin/bridgetrades ./usr/bin/bridgetrades-backend ./usr/lib/bridgetrades/libengine_webview_gtk.so \
  ./usr/lib/systemd/system/bridgetrades-backend.service ./usr/share/doc/bridgetrades/copyright \
  ./usr/share/bridgetrades/Scenes/Game.json; do
  grep -qF " $file" "$work/contents" || fail "the package lacks $file"
done
lintian --fail-on error "$package" || fail "lintian reports errors"
# apt as on a system with nothing installed yet: every dependency must come from the archive.
[[ -n $(apt-cache policy libc6 | sed -n 's/^ *Candidate: *//p' | grep -v none) ]] ||
  fail "apt has no package lists to check the dependencies against (apt-get update)"
: >"$work/empty-status"
apt-get install --simulate --quiet=2 -o Dir::State::status="$work/empty-status" "$package" >"$work/apt.log" ||
  { tail -n 30 "$work/apt.log"; fail "apt cannot install the package on an empty system"; }
echo "check_package: $(basename "$package") is well-formed, lintian finds no error, and apt installs it on an empty system"

# dpkg's own unpacking into a root of its own; the maintainer scripts are for a real system.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-not-root --force-depends --unpack "$package" >"$work/dpkg.log" ||
  { cat "$work/dpkg.log"; fail "dpkg cannot unpack the package"; }
for script in postinst prerm postrm; do sh -n "$root/var/lib/dpkg/info/bridgetrades.$script" || fail "$script is not valid sh"; done
"$here/run_hidden.sh" "$root/usr" "${hidden[@]}"
