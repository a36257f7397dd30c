#!/usr/bin/env bash
# The terminal shows result lines, warnings and errors; debug lines go to the log file, and
# --verbose brings them back to the terminal.
#   terminal-shows-results-warnings-and-errors.sh GAME
set -euo pipefail
GAME="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
"$GAME" --headless --autoplay --levels 1 --data-dir "$WORK/quiet" >"$WORK/out" 2>"$WORK/err"
grep -q "^level 1 won" "$WORK/out" || { echo "no result line"; cat "$WORK/out"; exit 1; }
grep -q "^Autoplay: 1 of 1 levels won" "$WORK/out" || { echo "no autoplay line"; cat "$WORK/out"; exit 1; }
if grep -v -e "^warning: " -e "^error: " "$WORK/err" | grep -q .; then
  echo "debug lines in the terminal:"; head "$WORK/err"; exit 1
fi
grep -q "Haptic" "$WORK/quiet/maplewick.log" || { echo "the log file lost the debug lines"; exit 1; }
"$GAME" --headless --autoplay --levels 1 --verbose --data-dir "$WORK/loud" >/dev/null 2>"$WORK/verbose"
grep -q "Haptic" "$WORK/verbose" || { echo "--verbose shows no debug lines"; exit 1; }
echo "terminal quiet, log complete, --verbose complete"
