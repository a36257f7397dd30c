#!/usr/bin/env bash
# With no font the system can offer, a run that draws stops at once with a message and a
# failure instead of playing without words.
#   no-usable-font-stops-with-a-message.sh GAME
set -euo pipefail
GAME="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# A font configuration whose only folder holds no fonts.
mkdir "$WORK/empty"
cat >"$WORK/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$WORK/empty</dir><cachedir>$WORK/cache</cachedir></fontconfig>
CONF
set +e
FONTCONFIG_FILE="$WORK/fonts.conf" "$GAME" --headless --screenshot-dir "$WORK/shots" --data-dir "$WORK/data" \
  >"$WORK/out" 2>"$WORK/err"
rc=$?
set -e
[ "$rc" -ne 0 ] || { echo "a run without fonts exited 0"; exit 1; }
grep -q "^error: No font to draw the game's text with" "$WORK/err" || { echo "no message:"; cat "$WORK/err"; exit 1; }
if ls "$WORK/shots"/*.png >/dev/null 2>&1; then echo "it went on and photographed a wordless game"; exit 1; fi
# The same machine with its own fonts plays.
"$GAME" --headless --screenshot-dir "$WORK/shots" --data-dir "$WORK/data2" >/dev/null 2>&1
echo "no font: message and exit $rc"
