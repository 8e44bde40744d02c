#!/usr/bin/env bash
# A design file given on the command line opens in the window (pictured by
# eidesign-window-bench, which takes FILE.eid as `eidesign FILE.eid` does): it shows the saved design, not the
# start-up one, and a Calculate on it gives, pixel for pixel, the window after
# the same design's Calculate (verdict colours included, which only a Calculate
# shows). A file that cannot be opened is said so.
set -euo pipefail
cli=$1
window=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The window adds every file it opens to the recent files in its settings: a
# home of the run's own keeps them out of the user's, however this is started.
export HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
fail() { echo "$*" >&2; exit 1; }

"$cli" --save "$dir/startup.eid" >/dev/null
"$window" --lang zh --screenshot "$dir/opened.png" "$dir/startup.eid"
"$window" --lang zh --screenshot "$dir/recalculated.png" --calculate "$dir/startup.eid"
# The window italicises the turns and wires that its own last Calculate wrote;
# a file's values are given ones, as if typed. So the opened design is set
# against the same design with those values typed in.
typed=()
for field in txtW1 txtd10 txtd20 txtNaa; do
    value=$(sed -n "s/^ *\"$field\": \"\([^\"]*\)\".*/\1/p" "$dir/startup.eid")
    [[ -n $value ]] || fail "the saved design has no $field"
    typed+=(--set "$field=$value")
done
"$window" --lang zh --screenshot "$dir/calculated.png" "${typed[@]}" --calculate
"$window" --lang zh --screenshot "$dir/fresh.png"
cmp -s "$dir/recalculated.png" "$dir/calculated.png" ||
    fail "the opened design does not calculate as the same design"
! cmp -s "$dir/opened.png" "$dir/fresh.png" || fail "the file was not opened"

printf '{"format": "eidesign", "version": 7}' >"$dir/newer.eid"
status=0
"$window" --lang en --screenshot "$dir/newer.png" "$dir/newer.eid" 2>"$dir/err" || status=$?
((status == 1)) || fail "an unreadable file exited with $status"
grep -qF "made by a newer version" "$dir/err" || fail "no reason given: $(cat "$dir/err")"

# Nobody answers a box in --screenshot mode: a stopped run's warning and the
# core question are closed, said on stderr, and the picture is still written;
# the exit status is 2. A box left open would hang here until the timeout.
for case in 'cboU1=abc|is not a number' 'cboU2=12 cboI2=1 cboE5=10|fits either core'; do
    IFS='|' read -r edits says <<<"$case"
    sets=()
    for edit in $edits; do sets+=(--set "$edit"); done
    rm -f "$dir/unattended.png"
    status=0
    timeout 30 "$window" --lang en --screenshot "$dir/unattended.png" "${sets[@]}" --calculate \
        2>"$dir/err" || status=$?
    ((status == 2)) || fail "$edits: exited with $status"
    grep -qF "$says" "$dir/err" || fail "$edits: the box's text is not on stderr: $(cat "$dir/err")"
    [[ -s "$dir/unattended.png" ]] || fail "$edits: no picture written"
done
