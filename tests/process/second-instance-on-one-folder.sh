#!/usr/bin/env bash
# A second game on the same data folder says that the game is already running there and exits
# with 2, leaving the first one alone; once the first is gone the folder is free again.
#   second-instance-on-one-folder.sh GAME
set -euo pipefail
GAME="$1"
WORK=$(mktemp -d)
trap 'kill -9 "${PID:-0}" 2>/dev/null || true; rm -rf "$WORK"' EXIT
"$GAME" --headless --autoplay --levels 1000 --data-dir "$WORK/data" >"$WORK/first.out" 2>&1 &
PID=$!
for _ in $(seq 100); do [ -e "$WORK/data/prefs.json" ] && break; sleep 0.1; done
set +e
"$GAME" --headless --data-dir "$WORK/data" >"$WORK/second.out" 2>&1
RC=$?
set -e
[ "$RC" = 2 ] || { echo "second instance exited $RC, expected 2"; cat "$WORK/second.out"; exit 1; }
grep -q "already running with the data folder $WORK/data" "$WORK/second.out" || { cat "$WORK/second.out"; exit 1; }
kill -0 "$PID" || { echo "the first instance died"; exit 1; }
kill -TERM "$PID"
wait "$PID" || true
"$GAME" --headless --data-dir "$WORK/data" >"$WORK/third.out" 2>&1 || { echo "the folder stayed locked"; exit 1; }
echo "second instance refused, folder free afterwards"
