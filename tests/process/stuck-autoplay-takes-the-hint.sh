#!/usr/bin/env bash
# --autoplay-hints plays a stuck player: on a level with poison it loses twice, takes the fail
# card's hint, wins along it, and the level's record keeps the hint and how it was won.
#   stuck-autoplay-takes-the-hint.sh GAME
set -euo pipefail
GAME="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/data"
echo '{"currentLevel": 4}' >"$WORK/data/prefs.json"  # level 4 is the first with poison
"$GAME" --headless --autoplay-hints --levels 1 --data-dir "$WORK/data" >"$WORK/out" 2>&1 || {
  echo "the run failed"; cat "$WORK/out"; exit 1; }
[ "$(grep -c '^level 4 lost (poison)' "$WORK/out")" = 2 ] || { echo "not two losses"; cat "$WORK/out"; exit 1; }
grep -q '^level 4 won' "$WORK/out" || { echo "level 4 not won"; cat "$WORK/out"; exit 1; }
python3 - "$WORK/data/prefs.json" <<'PY'
import json, sys
prefs = json.load(open(sys.argv[1]))
want = {"Level4Hints": 1, "Level4Won": 1, "currentLevel": 5}
got = {k: prefs.get(k) for k in want}
if got != want:
    sys.exit(f"record {got}, expected {want}")
if prefs.get("Level4Fails", 0) != 0:
    sys.exit("the failures were not reset by the win")
PY
echo "two losses, one hint, a win marked as helped"
