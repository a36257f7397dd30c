#!/usr/bin/env bash
# The terminal shows result lines, warnings and errors; the log file keeps the game's info lines
# and, with --verbose, the developer's debug lines too, which --verbose also brings to the
# terminal. No line stands twice, and the sound library's own complaints stay off the terminal.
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
grep -q "Haptic" "$WORK/quiet/maplewick.log" || { echo "the log file lost the info lines"; exit 1; }
if grep -q "^debug: " "$WORK/quiet/maplewick.log"; then
  echo "debug lines in the log without --verbose:"; grep "^debug: " "$WORK/quiet/maplewick.log" | head; exit 1
fi
"$GAME" --headless --autoplay --levels 1 --verbose --data-dir "$WORK/loud" >"$WORK/vout" 2>"$WORK/verbose"
grep -q "Haptic" "$WORK/verbose" || { echo "--verbose shows no info lines"; exit 1; }
grep -q "^debug: Camera turns to the pot" "$WORK/verbose" || { echo "--verbose shows no debug lines"; exit 1; }
grep -q "^debug: " "$WORK/loud/maplewick.log" || { echo "--verbose logs no debug lines"; exit 1; }
twice=$(cat "$WORK/vout" "$WORK/verbose" | grep -c "^Autoplay: 1 of 1 levels won" || true)
[ "$twice" -eq 1 ] || { echo "the autoplay summary stands $twice times on a verbose terminal"; exit 1; }
# A window whose sound device cannot be opened: one log line, nothing from the sound library.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa AUDIODEV=maplewick-no-such-device \
  "$GAME" --autoplay --levels 1 --data-dir "$WORK/window" >"$WORK/wout" 2>"$WORK/werr"
if grep -q "ALSA" "$WORK/werr"; then echo "sound library noise in the terminal:"; head "$WORK/werr"; exit 1; fi
[ "$(grep -c "plays silently" "$WORK/window/maplewick.log")" -eq 1 ] || { echo "no one line about silence"; exit 1; }
echo "terminal quiet, log clean, --verbose complete, no line twice"
