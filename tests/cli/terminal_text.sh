#!/usr/bin/env bash
# Text from a design file or a batch line reaches the terminal with its control
# characters as visible escapes: the readable design, the stop reason, an
# unknown field's name, --json, --batch and the HTML sheet never carry an ESC,
# BEL, NUL, DEL or C1 byte that a terminal would act on.
set -euo pipefail
cli=("$@") # eidesign-cli, after its emulator on a cross build
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*" >&2; exit 1; }

# Bytes a terminal takes as commands: C0 but the line feed, DEL, and C1 in UTF-8.
raw_controls() { LC_ALL=C grep -c $'[\x01-\x09\x0b-\x1f\x7f]\|\xc2[\x80-\x9f]' "$1" || true; }

# A title and a screen clear in S1's voltage, a CSI in P1's, and in a field name.
printf '%s' '{"format": "eidesign", "version": 1, "fields": {"cboU1": "\u001b]0;TITLE\u0007\u001b[2J", "cboU2": "1\u009b2J\u007f", "nope\u001b[2J": "1"}}' >"$dir/evil.eid"

status=0
"${cli[@]}" --lang en --design "$dir/evil.eid" >"$dir/out" 2>"$dir/err" || status=$?
((status == 2)) || fail "the run with a non-number exited with $status"
for file in out err; do
    (($(raw_controls "$dir/$file") == 0)) || fail "raw control bytes on std$file: $(od -c "$dir/$file" | head)"
done
grep -qF '\u001b]0;TITLE\u0007\u001b[2J' "$dir/out" || fail "the readable design does not show P1's text: $(cat "$dir/out")"
grep -qF 'nope\u001b[2J' "$dir/err" || fail "the unknown field is not shown: $(cat "$dir/err")"
grep -qF '1\u009b2J\u007f' "$dir/err" || fail "the stop reason does not show S1's text: $(cat "$dir/err")"

"${cli[@]}" --json --design "$dir/evil.eid" >"$dir/json" 2>/dev/null || true
(($(raw_controls "$dir/json") == 0)) || fail "raw control bytes in --json"
grep -qF '"cboU2":"1\u009b2J\u007f"' "$dir/json" || fail "--json does not escape DEL and C1: $(head -c 300 "$dir/json")"

printf '%s\n' '{"set": {"cboU2": "1\u009b2J\u001b[2J"}, "actions": ["calculate"]}' |
    "${cli[@]}" --batch >"$dir/batch" || true
(($(raw_controls "$dir/batch") == 0)) || fail "raw control bytes in --batch"

# The sheet of a completed design whose name holds controls.
"${cli[@]}" --lang en --name $'Bench\x1b[2J supply\x07' --report "$dir/sheet.html" >/dev/null
(($(raw_controls "$dir/sheet.html") == 0)) || fail "raw control bytes in the sheet"
grep -qF 'Bench\u001b[2J supply\u0007' "$dir/sheet.html" || fail "the sheet does not show the name's controls"
