#!/usr/bin/env bash
# Counters at the ends of int in the save (a hand-edited or damaged file) neither overflow on a
# win (the sanitizer build aborts on signed overflow) nor are written back out of range.
#   stored-counters-at-their-limits-survive-a-win.sh GAME
set -euo pipefail
GAME="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/data"
cat >"$WORK/data/prefs.json" <<'JSON'
{"currentLevel": 1, "coins": 2147483647, "FlowerCount": 2147483647, "FlowerTypeCount": 2147483647,
 "WithoutBonusLevelIndex": 2147483647}
JSON
"$GAME" --headless --autoplay --levels 1 --data-dir "$WORK/data" >"$WORK/out" 2>"$WORK/err" ||
  { echo "the run failed"; cat "$WORK/out" "$WORK/err"; exit 1; }
grep -q "^level 1 won" "$WORK/out" || { echo "no win"; exit 1; }
python3 - "$WORK/data/prefs.json" <<'PY'
import json, sys
v = json.load(open(sys.argv[1]))
want = {"coins": (0, 999999), "FlowerCount": (0, 4), "FlowerTypeCount": (0, 7), "WithoutBonusLevelIndex": (0, 9999)}
for key, (lo, hi) in want.items():
    if not lo <= v.get(key, lo) <= hi:
        sys.exit(f"{key} = {v[key]} is outside {lo}..{hi}")
if v["coins"] != 999999:
    sys.exit(f"coins {v['coins']}: expected the stored maximum")
PY
echo "counters kept within range through a win"
