#!/usr/bin/env bash
# A reader that goes away (`| head -n 1`) does not end the game by SIGPIPE: it plays its levels
# to the end, saves them, and exits 0 without complaining.
#   closed-output-pipe-ends-output-quietly.sh GAME
set -euo pipefail
GAME="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
set +e
"$GAME" --headless --autoplay --levels 2 --data-dir "$WORK/data" 2>"$WORK/err" | head -n 1 >"$WORK/first"
CODES=("${PIPESTATUS[@]}")
set -e
[ "${CODES[0]}" = 0 ] || { echo "the game exited ${CODES[0]} (141 is SIGPIPE)"; cat "$WORK/err"; exit 1; }
grep -q "^level 1 won" "$WORK/first" || { echo "first line: $(cat "$WORK/first")"; exit 1; }
grep -q '"currentLevel": 3' "$WORK/data/prefs.json" || { echo "the second level was not played to the end"; exit 1; }
if grep -qi "pipe" "$WORK/err"; then echo "complained about the pipe:"; cat "$WORK/err"; exit 1; fi
echo "output ended quietly, play went on"
