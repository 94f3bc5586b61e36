#!/usr/bin/env bash
# Plays the installed game and serves a sign-in with the installed backend, from the folder PREFIX,
# after hiding each HIDDEN folder (the source and build trees) under an empty one. Runs inside a
# mount namespace of its own (see check_install.sh), so the hiding is seen by nothing else.
#   run_installed.sh PREFIX WORK HIDDEN...
#   run_installed.sh window PREFIX WORK     (under xvfb-run: the window and its web view page)
set -euo pipefail

fail() {
  echo "run_installed: $*" >&2
  exit 1
}

# wait_for FILE TEXT SECONDS PID: until FILE holds TEXT; fails when the deadline passes or PID ends.
wait_for() {
  local file=$1 text=$2 deadline=$((SECONDS + $3)) pid=$4
  until grep -qF -- "$text" "$file" 2>/dev/null; do
    kill -0 "$pid" 2>/dev/null || { tail -n 30 "$file"; fail "the program ended before \"$text\" showed in $file"; }
    ((SECONDS < deadline)) || { tail -n 30 "$file"; fail "no \"$text\" in $file after $3 s"; }
    sleep 0.2
  done
}

# The game in a window on the virtual screen opens the sign-up page; the page loads in the WebKit
# view of the installed module, which the game has mapped.
if [[ $1 == window ]]; then
  prefix=$2 work=$3
  cat >"$work/signup.script" <<'SCRIPT'
wait 1.5
tap /VenmarkOverlay/MainButton
wait 0.5
tap /VenmarkOverlay/SignInPanel/CreateAccountButton
wait 600
SCRIPT
  WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS=1 SDL_VIDEODRIVER=x11 "$prefix/bin/bridgetrades" --data-dir "$work/window-data" \
    --script "$work/signup.script" --log-file "$work/window.log" >"$work/window-output.log" 2>&1 &
  game=$!
  trap 'kill $game 2>/dev/null || true' EXIT
  wait_for "$work/window.log" "CallOnLoaded[" 120 "$game"
  module="$prefix/lib/bridgetrades/libengine_webview_gtk.so"
  grep -qF "$module" "/proc/$game/maps" || fail "the game showed the page without mapping $module"
  if grep -F "Web view:" "$work/window.log"; then fail "the web view reported an error"; fi
  echo "run_installed: the installed game showed the sign-up page in its web view"
  exit 0
fi

prefix=$1 work=$2
shift 2
for folder in "$@"; do mount -t tmpfs -o size=1m none "$folder"; done
for folder in "$@"; do [[ -z $(ls -A "$folder") ]] || fail "$folder is still visible"; done
# Nor may an installation of the system's own stand in for the copy.
for folder in /usr/local/share/bridgetrades /usr/share/bridgetrades; do
  if [[ -d $folder ]]; then mount -t tmpfs -o size=1m none "$folder"; fi
done
unset BRIDGETRADES_ASSETS
game="$prefix/bin/bridgetrades"
backend="$prefix/bin/bridgetrades-backend"

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --autoplay --runs 1 --skill 0.9 --seed 7 \
  --data-dir "$work/autoplay-data" >"$work/autoplay.log" 2>&1 || { tail -n 30 "$work/autoplay.log"; fail "the autoplay run failed"; }
grep -q '^run 1: ' "$work/autoplay.log" || { tail -n 30 "$work/autoplay.log"; fail "the autoplay run printed no summary"; }
echo "run_installed: the installed game played an autoplay run"

mkdir -p "$work/backend"
printf 'correct horse\n' | "$backend" --db "$work/backend/accounts.db" add-user ann@example.com - --first Ann --last Lee \
  --zip 78701 >/dev/null
key=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
BT_API_KEY=$key "$backend" --db "$work/backend/accounts.db" --port 0 2>"$work/backend.log" &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
wait_for "$work/backend.log" "serving on" 30 "$server"
address=$(sed -n 's/.*serving on \(https:[^ ]*\).*/\1/p' "$work/backend.log")
certificate=$(sed -n 's/.*(certificate \(.*\))$/\1/p' "$work/backend.log")
answer=$(curl -sS --max-time 30 --cacert "$certificate" -H "x-api-key: $key" -H 'Content-Type: application/json' \
  -d '{"email": "ann@example.com", "password": "correct horse"}' "$address/venners/login")
[[ $answer == *'"code":10500'* ]] || fail "the installed backend answered the sign-in with: $answer"
kill "$server"
echo "run_installed: the installed backend served a sign-in"

xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" window "$prefix" "$work"
