#!/usr/bin/env bash
# README's order of steps on a tree never built: scripts/run.sh (with no
# display it builds the program, says so and stops with status 1), then
# `cmake --install build` into a DESTDIR. The install must succeed and hold
# exactly the expected files, a real program and manual pages that gzip reads.
# Usage: check_install_after_run.sh SOURCE_DIR EXPECTED_FILES
set -euo pipefail

source_dir=$1
expected=$2
. "$(dirname "$0")/checks.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tree=$tmp/dms2dd
# A copy of the working tree has no build folder: run.sh configures its own.
copy_work_tree "$source_dir" "$tree"

status=0
(cd "$tree" && env -u DISPLAY -u WAYLAND_DISPLAY scripts/run.sh) >"$tmp/run.log" 2>&1 || status=$?
if [ "$status" -ne 1 ] || ! grep -q 'no display' "$tmp/run.log"; then
    cat "$tmp/run.log" >&2
    fail "scripts/run.sh with no display ended with status $status, not 1 after its no-display line"
fi

root=$tmp/root
(cd "$tree" && DESTDIR=$root cmake --install build) >"$tmp/install.log" 2>&1 \
    || { cat "$tmp/install.log" >&2; fail "cmake --install build failed after scripts/run.sh"; }

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$tree/build/CMakeCache.txt")
[ -d "$root$prefix" ] || fail "nothing was installed under the prefix $prefix"
(cd "$root$prefix" && find . ! -type d | sed 's|^\./||') >"$tmp/installed"
compare_file_list "$tmp/installed" "$expected" "tree installed after scripts/run.sh"

check_elf_program "$root$prefix/bin/dms2dd"
for page in "$root$prefix"/share/man/man1/dms2dd.1.gz "$root$prefix"/share/man/fr/man1/dms2dd.1.gz; do
    gzip -t "$page" || fail "$page is not a whole gzip file"
done

echo "install after scripts/run.sh OK"
