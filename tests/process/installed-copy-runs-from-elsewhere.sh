#!/usr/bin/env bash
# An installed copy runs from its prefix, from any working folder, with the content that was
# installed beside it (not the source folder it was built from), and wins a level.
#   installed-copy-runs-from-elsewhere.sh GAME BUILD_DIR
set -euo pipefail
BUILD="$2"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cmake --install "$BUILD" --prefix "$WORK/prefix" >/dev/null
mkdir "$WORK/elsewhere"
cd "$WORK/elsewhere"
"$WORK/prefix/bin/maplewick" --headless --autoplay --levels 1 --data-dir "$WORK/data" >"$WORK/out" 2>&1 ||
  { echo "the installed game failed"; cat "$WORK/out"; exit 1; }
grep -q "Content from $WORK/prefix/share/maplewick/content" "$WORK/data/maplewick.log" ||
  { echo "the installed game did not read its installed content"; grep Content "$WORK/data/maplewick.log"; exit 1; }
grep -q "^level 1 won" "$WORK/out" || { cat "$WORK/out"; exit 1; }
"$WORK/prefix/bin/maplewick" --check-levels >"$WORK/check" || { cat "$WORK/check"; exit 1; }
# A content folder named on the command line that holds no levels is refused with exit 2.
set +e
"$WORK/prefix/bin/maplewick" --headless --content-dir "$WORK/elsewhere" >"$WORK/bad" 2>&1
RC=$?
set -e
[ "$RC" = 2 ] || { echo "--content-dir without levels exited $RC"; cat "$WORK/bad"; exit 1; }
echo "installed copy runs from $WORK/prefix"
