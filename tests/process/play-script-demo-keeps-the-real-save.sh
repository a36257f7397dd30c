#!/usr/bin/env bash
# `scripts/play` without a display plays a demo on a fresh data folder and a new screenshot
# folder, names both, and leaves the player's own save and older screenshots alone.
#   play-script-demo-keeps-the-real-save.sh GAME
set -euo pipefail
GAME="$1"
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# The player's own save lives in the per-user folder under HOME.
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/.local/share"
mkdir -p "$XDG_DATA_HOME/Orvane/Maplewick"
printf '{\n  "coins": 321,\n  "currentLevel": 7\n}' >"$XDG_DATA_HOME/Orvane/Maplewick/prefs.json"
cp "$GAME" "$WORK/maplewick"
mkdir -p "$WORK/screenshots/old"
echo old >"$WORK/screenshots/old/shot_0001.png"
for run in 1 2; do
  env -u DISPLAY -u WAYLAND_DISPLAY bash "$ROOT/scripts/play" "$WORK/maplewick" --content-dir "$ROOT/content" \
    >"$WORK/out$run" 2>&1 || { cat "$WORK/out$run"; exit 1; }
  SHOTS=$(sed -n 's/^  screenshots: //p' "$WORK/out$run")
  DATA=$(sed -n 's/^  demo save:   \([^ ]*\).*/\1/p' "$WORK/out$run")
  [ -n "$SHOTS" ] && [ -n "$DATA" ] || { echo "the folders are not named"; cat "$WORK/out$run"; exit 1; }
  ls "$SHOTS"/*.png >/dev/null || { echo "no screenshots in $SHOTS"; exit 1; }
  [ "$(ls "$SHOTS" | head -1)" = shot_0001.png ] || { echo "screenshots mixed"; exit 1; }
  eval "SHOTS$run=\$SHOTS"
  rm -rf "$DATA"
done
[ "$SHOTS1" != "$SHOTS2" ] || { echo "two demos share one screenshot folder"; exit 1; }
[ "$(cat "$WORK/screenshots/old/shot_0001.png")" = old ] || { echo "old screenshots touched"; exit 1; }
grep -q '"currentLevel": 7' "$XDG_DATA_HOME/Orvane/Maplewick/prefs.json" || { echo "the real save changed"; exit 1; }
grep -q '"coins": 321' "$XDG_DATA_HOME/Orvane/Maplewick/prefs.json" || { echo "the real save changed"; exit 1; }
echo "demo ran on its own save and screenshot folder"
