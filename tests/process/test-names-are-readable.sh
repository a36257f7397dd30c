#!/usr/bin/env bash
# Parameterised tests are listed under readable names: no dump of a record's bytes, which
# also changes from run to run and so makes the test names unstable.
#   test-names-are-readable.sh GAME BUILD_DIR
set -euo pipefail
LIST=$("$2/maplewick_tests" --gtest_list_tests)
if echo "$LIST" | grep -q "byte object"; then
  echo "test names with byte dumps:"; echo "$LIST" | grep -B1 "byte object" | head; exit 1
fi
echo "all $(echo "$LIST" | grep -c '^  ') test names are readable"
