#!/usr/bin/env bash
# A headless autoplay stops within a moment of SIGTERM or SIGINT, says so, and keeps its
# progress; the first haptic pulse (which starts the controller support) must not change that.
#   signal-stops-a-headless-run.sh GAME
set -euo pipefail
GAME="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
for SIG in TERM INT; do
  "$GAME" --headless --autoplay --levels 1000 --data-dir "$WORK/$SIG" >"$WORK/$SIG.out" 2>&1 &
  PID=$!
  # Wait until a level is won: by then haptics have pulsed and progress has been written.
  for _ in $(seq 100); do grep -q "^level .* won" "$WORK/$SIG.out" 2>/dev/null && break; sleep 0.1; done
  grep -q "^level .* won" "$WORK/$SIG.out" || { echo "no level was won"; cat "$WORK/$SIG.out"; exit 1; }
  kill -s "$SIG" "$PID"
  for _ in $(seq 50); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$PID" 2>/dev/null; then
    kill -9 "$PID"
    echo "SIG$SIG did not stop the headless run within 5 s"
    exit 1
  fi
  set +e
  wait "$PID"
  RC=$?
  set -e
  grep -q "Stopped by SIG$SIG; progress is saved" "$WORK/$SIG.out" || { echo "no stop line"; tail "$WORK/$SIG.out"; exit 1; }
  case "$SIG" in TERM) WANT=143 ;; INT) WANT=130 ;; esac
  [ "$RC" = "$WANT" ] || { echo "exit code $RC after SIG$SIG, expected $WANT"; exit 1; }
  grep -q '"currentLevel"' "$WORK/$SIG/prefs.json" || { echo "progress not saved"; exit 1; }
  echo "SIG$SIG: stopped cleanly"
done
