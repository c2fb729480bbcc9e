#!/usr/bin/env bash
# Checks a built manual page as man-db reads it: `man --warnings -l` formats
# it without a warning, and lexgrog finds its NAME section with the expected
# whatis line. A page not in English is also read with `man -l`, where
# man-db sets no language of its own: no line may end in a hyphenation break,
# since troff's default patterns are English ones.
# Usage: check_manual_page.sh PAGE.gz WHATIS LANGUAGE
set -euo pipefail

page=$1
whatis=$2
language=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in man lexgrog; do
    command -v "$tool" >/dev/null || fail "$tool not found (package man-db; scripts/setup.sh test installs it)"
done
[ -f "$page" ] || fail "no page $page"

export LC_ALL=C.UTF-8
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for width in 50 60 80; do
    MANWIDTH=$width man --warnings -l "$page" >"$tmp/page.txt" 2>"$tmp/warnings.txt" \
        || { cat "$tmp/warnings.txt" >&2; fail "man -l $page failed"; }
    [ ! -s "$tmp/warnings.txt" ] \
        || { cat "$tmp/warnings.txt" >&2; fail "man --warnings reports the above for $page at width $width"; }
    grep -q . "$tmp/page.txt" || fail "man -l $page gave no text"
    if [ "$language" != en ] && grep -n $'\u2010$' "$tmp/page.txt" >&2; then
        fail "the $language page $page is hyphenated with English rules at width $width (lines above)"
    fi
done

found=$(lexgrog "$page") || fail "lexgrog finds no NAME section in $page: $found"
[ "$found" = "$page: \"$whatis\"" ] \
    || fail "lexgrog reads the whatis line of $page as: $found; expected \"$whatis\""
echo "$page OK"
