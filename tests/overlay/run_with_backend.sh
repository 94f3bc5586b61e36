#!/usr/bin/env bash
# Plays a driver script against a real bridgetrades-backend process with a fresh data folder.
#   run_with_backend.sh GAME BACKEND WORKDIR SCRIPT
# The script may hold several launches of the game on the same data folder, separated by a line
# "# --- next launch"; lines "# fault: PATH:KIND" start that launch's backend with --fault, and a
# line "# request-timeout: SECONDS" shortens the game's request time-out (30 s) for that launch.
# Ann (ann@example.com, password "correct horse") has an account. Afterwards no log may show the
# password, the API key or an unmasked token, and the settings file may hold no token.
set -euo pipefail
game=$1 backend=$2 work=$3 script=$4
password='correct horse'
rm -rf "$work"
mkdir -p "$work/data"
# cut reads all its input, so no stage of the pipe dies of a closed pipe.
BT_API_KEY=$(head -c 600 /dev/urandom | LC_ALL=C tr -dc 'A-Za-z0-9' | cut -c1-40)
export BT_API_KEY
local=$(grep -c '^# local backend' "$script" || true)
database="$work/accounts.db"
(( local )) && database="$work/data/backend/accounts.db" && mkdir -p "$work/data/backend"
printf '%s\n' "$password" | "$backend" --db "$database" add-user ann@example.com - --first Ann --last Lee \
  --zip 78701 >/dev/null

server=""
stop_backend() {
  if [[ -n "$server" ]]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  server=""
}
trap stop_backend EXIT

awk -v out="$work/launch" 'BEGIN { n = 1 } /^# --- next launch/ { n++; next } { print > (out n ".script") }' "$script"
for part in $(ls "$work"/launch*.script | sort -V); do
  name=$(basename "$part" .script)
  if (( local )); then
    "$game" --headless --speed max --seed 5 --data-dir "$work/data" --log-level debug --script "$part" \
      >"$work/$name.log" 2>&1 || { grep -v '^\[debug\]' "$work/$name.log" | tail -20; exit 1; }
    continue
  fi
  faults=()
  while read -r fault; do faults+=(--fault "$fault"); done < <(sed -n 's/^# fault: //p' "$part")
  "$backend" --port 0 --db "$work/accounts.db" "${faults[@]}" >"$work/$name-backend.log" 2>&1 &
  server=$!
  # It says where it serves once it listens; a loaded machine may take its time.
  deadline=$((SECONDS + 60))
  until grep -q "serving on" "$work/$name-backend.log"; do
    if ! kill -0 "$server" 2>/dev/null || (( SECONDS >= deadline )); then
      echo "the backend did not say where it serves (within 60 s, or it ended); its log:"
      cat "$work/$name-backend.log"
      exit 1
    fi
    sleep 0.1
  done
  address=$(sed -n 's/.*serving on \(https:[^ ]*\).*/\1/p' "$work/$name-backend.log")
  timeout=$(sed -n 's/^# request-timeout: //p' "$part")
  cat >"$work/game.json" <<JSON
{"backendAddress": "$address", "apiKey": "$BT_API_KEY", "profileSite": "https://profile.example.com",
 "gamesPage": "https://example.com/games", "homePage": "https://example.com", "geocodeAddress": "$address",
 "geocodeKey": "$BT_API_KEY", "pinnedCertificate": "$work/accounts-cert.pem", "requestTimeOut": ${timeout:-30}}
JSON
  status=0
  "$game" --headless --speed max --seed 5 --data-dir "$work/data" --config "$work/game.json" --log-level debug \
    --script "$part" >"$work/$name.log" 2>&1 || status=$?
  stop_backend
  if (( status != 0 )); then grep -v '^\[debug\]' "$work/$name.log" | tail -20; exit "$status"; fi
done

if grep -F -- "$password" "$work"/launch*.log; then echo "the password is in a log"; exit 1; fi
if grep -F -- "$BT_API_KEY" "$work"/launch*.log; then echo "the API key is in a log"; exit 1; fi
if grep -E '"(accessToken|refreshToken|password)" *: *"[^*"]' "$work"/launch*.log; then echo "a secret is in a log"; exit 1; fi
if grep -E 'accessToken|refreshToken' "$work/data/settings.json"; then echo "a token is in the settings"; exit 1; fi
echo "$(basename "$script"): all launches passed"
