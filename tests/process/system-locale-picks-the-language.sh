#!/usr/bin/env bash
# The game speaks the system's language: LANG=de_DE.UTF-8 starts it in German, a language it
# has no table for in English.
#   system-locale-picks-the-language.sh GAME
set -euo pipefail
GAME="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
run() {  # LANG value, data folder
  env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$1" "$GAME" --headless --data-dir "$WORK/$2" >/dev/null 2>&1
  grep "^Language: " "$WORK/$2/maplewick.log"
}
[ "$(run de_DE.UTF-8 de)" = "Language: de (the system's)" ] || { echo "German locale:"; run de_DE.UTF-8 de2; exit 1; }
[ "$(run pt_BR.UTF-8 pt)" = "Language: pt-BR (the system's)" ] || { echo "Brazilian locale:"; run pt_BR.UTF-8 pt2; exit 1; }
[ "$(run ja_JP.UTF-8 ja)" = "Language: en (the system's)" ] || { echo "a locale without a table:"; run ja_JP.UTF-8 ja2; exit 1; }
echo "LANG picks the language"
