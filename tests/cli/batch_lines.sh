#!/usr/bin/env bash
# Every --batch input line gets exactly one output line: a blank line and a line
# over the 1 MB limit get an error line each (the long one without being held
# in memory), and a byte order mark before the first line is taken as editors
# write it.
set -euo pipefail
cli=("$@") # eidesign-cli, after its emulator on a cross build
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*" >&2; exit 1; }

{
    printf '\xef\xbb\xbf{"set": {"cboU2": "12"}}\n\n \t\n'
    head -c 3000000 /dev/zero | tr '\0' ' '
    printf 'x\n{}\n'
} >"$dir/in.jsonl"
status=0
"${cli[@]}" --batch <"$dir/in.jsonl" >"$dir/out" || status=$?
((status == 1)) || fail "bad lines exited with $status"
(($(wc -l <"$dir/out") == 5)) || fail "5 lines in, $(wc -l <"$dir/out") out: $(cut -c1-80 "$dir/out")"
sed -n 1p "$dir/out" | grep -qF '"cboU2":"12"' || fail "the line after a byte order mark was not run"
sed -n 2p "$dir/out" | grep -qF '{"error":"line 2: the line is blank' || fail "line 2: $(sed -n 2p "$dir/out")"
sed -n 3p "$dir/out" | grep -qF '{"error":"line 3: the line is blank' || fail "line 3: $(sed -n 3p "$dir/out")"
sed -n 4p "$dir/out" | grep -qF '{"error":"line 4: the line is longer than the 1 MB' ||
    fail "line 4: $(sed -n 4p "$dir/out" | cut -c1-100)"
sed -n 5p "$dir/out" | grep -qF '"cboU2":"9"' || fail "the line after the long one was not run"
