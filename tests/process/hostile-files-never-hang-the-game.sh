#!/usr/bin/env bash
# Files the game reads or writes replaced by what could hang it (a FIFO with no one on the
# other end, a folder): each run still wins its level and ends, naming the file in one warning.
# A .lock that cannot be opened stops the game with 2 unless --no-lock is given.
#   hostile-files-never-hang-the-game.sh GAME
set -euo pipefail
GAME="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
run() {  # run NAME EXPECTED-CODE ARGS...: the game under a time limit
  local name="$1" want="$2"
  shift 2
  set +e
  timeout -s KILL 60 "$GAME" --headless "$@" >"$WORK/$name.out" 2>"$WORK/$name.err"
  local rc=$?
  set -e
  [ "$rc" != 137 ] || { echo "$name: the game hung (killed after 60 s)"; tail -5 "$WORK/$name.err"; exit 1; }
  [ "$rc" = "$want" ] || { echo "$name: exit $rc, expected $want"; cat "$WORK/$name.out" "$WORK/$name.err"; exit 1; }
}
for file in prefs.json maplewick.log analytics.jsonl; do
  for kind in fifo folder; do
    D="$WORK/$file-$kind"
    mkdir -p "$D"
    if [ "$kind" = fifo ]; then mkfifo "$D/$file"; else mkdir "$D/$file"; fi
    run "$file-$kind" 0 --autoplay --levels 1 --data-dir "$D"
    grep -q "^level 1 won" "$WORK/$file-$kind.out" || { echo "$file as a $kind: level 1 not won"; exit 1; }
    # Repeats of the warning are only counted, in one line at the end.
    N=$(grep "$D/$file" "$WORK/$file-$kind.err" | grep -vc "more times: " || true)
    [ "$N" = 1 ] || { echo "$file as a $kind: named in $N warnings, expected 1"; cat "$WORK/$file-$kind.err"; exit 1; }
    [ "$kind" = fifo ] && { [ -p "$D/$file" ] || { echo "$file: the FIFO was replaced"; exit 1; }; }
  done
done
echo "FIFOs and folders in place of the save, the log and analytics: named once, play went on"

# The lock: a folder in its place (like a lock file of another user) cannot be opened.
mkdir -p "$WORK/lock/.lock"
run lock 2 --data-dir "$WORK/lock"
grep -q "cannot be locked against a second game: $WORK/lock/.lock is not a regular file" "$WORK/lock.err" ||
  { echo "no reason for the refusal"; cat "$WORK/lock.err"; exit 1; }
grep -q -- "--no-lock" "$WORK/lock.err" || { echo "the way out is not named"; exit 1; }
[ ! -e "$WORK/lock/prefs.json" ] || { echo "the refused run saved"; exit 1; }
run lock-unguarded 0 --autoplay --levels 1 --no-lock --data-dir "$WORK/lock"
grep -q "Playing without the data folder's lock" "$WORK/lock-unguarded.err" || { echo "no warning"; exit 1; }
echo "an unopenable lock stops the game with 2; --no-lock plays on with a warning"
