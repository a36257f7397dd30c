#!/usr/bin/env bash
# `make play` builds the game alone, not the test suite and the benchmarks first.
#   make-play-builds-the-game-alone.sh GAME
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
PLAN=$(make -n -C "$ROOT" play BUILD=/nonexistent-build)
echo "$PLAN" | grep -q -- "cmake --build /nonexistent-build .*--target maplewick" ||
  { echo "make play does not build the game target alone:"; echo "$PLAN"; exit 1; }
if echo "$PLAN" | grep "cmake --build" | grep -vq -- "--target maplewick"; then
  echo "make play builds more than the game:"; echo "$PLAN"; exit 1
fi
echo "make play builds only the game"
