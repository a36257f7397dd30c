#!/usr/bin/env bash
# F11 on an X display without a window manager (a bare Xvfb) keeps the game as it was.
#   f11-without-a-window-manager.sh GAME BUILD_DIR
set -euo pipefail
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/install-deps installs it)"; exit 1; }
# Under the sanitizers the system libraries of a real display (the session bus) keep memory
# whose stacks cannot be unwound; this test is about window sizes, and every other test checks
# the game's own code for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
OUT=$(SDL_VIDEODRIVER=x11 MAPLEWICK_NO_WM=1 xvfb-run -a -s "-screen 0 720x1280x24" \
  "$2/maplewick_tests" --gtest_filter='WindowXTest.*' 2>&1) || { echo "$OUT"; exit 1; }
echo "$OUT" | grep -q "\[  PASSED  \] 1 test" || { echo "$OUT"; exit 1; }
echo "$OUT" | grep -q "SKIPPED" && { echo "$OUT"; exit 1; }
echo "F11 without a window manager keeps the game as it was"
