#!/usr/bin/env bash
# scripts/check-layers passes the real tree, fails a tree whose folders include each other in a
# cycle (naming the folders and an include of each step), and ignores includes within a folder.
#   layer-check-finds-folder-cycles.sh GAME BUILD_DIR
set -euo pipefail
CHECK="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers"
"$CHECK" "$(dirname "$0")/../../src" >/dev/null

T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
mkdir -p "$T/low" "$T/mid" "$T/high"
printf '#pragma once\n' >"$T/low/Base.h"
printf '#include "low/Base.h"\n#include "mid/Helper.h"\n' >"$T/mid/Helper.h"
printf '#include "mid/Helper.h"\n#include "low/Base.h"\n' >"$T/high/Top.cpp"
OUT=$("$CHECK" "$T") || { echo "an acyclic tree failed: $OUT"; exit 1; }
echo "$OUT" | grep -q "low <- mid <- high" || { echo "wrong order: $OUT"; exit 1; }

# A .cpp low down that includes the top closes a cycle of three folders.
printf '#include "high/Top.h"\n' >"$T/low/Base.cpp"
printf '#pragma once\n' >"$T/high/Top.h"
if OUT=$("$CHECK" "$T" 2>&1); then echo "a cycle passed: $OUT"; exit 1; fi
echo "$OUT" | grep -q "cycle: high, low, mid" || { echo "cycle not named: $OUT"; exit 1; }
echo "$OUT" | grep -q "low -> high: low/Base.cpp includes \"high/Top.h\"" || { echo "step not shown: $OUT"; exit 1; }
echo "the layer check finds folder cycles"
