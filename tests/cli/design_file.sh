#!/usr/bin/env bash
# --design starts from a design file's fields with the options on top, --save
# writes the completed design, and a file that cannot be read or written ends
# the program with status 1 and the reason: a FIFO is refused, not waited on,
# a file-size limit is said, and a name a file may not hold is a bad option.
set -euo pipefail
cli=("$@") # eidesign-cli, after its emulator on a cross build
# FIFOs and file-size limits are this system's, not those of Windows under
# wine or of node.
case ${cli[0]##*/} in
wine* | node*) posix=false ;;
*) posix=true ;;
esac
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*" >&2; exit 1; }
field() { grep -o "\"$1\": \"[^\"]*\"" "$2" | sed 's/.*: //'; }

"${cli[@]}" --lang en --secondary 24:5 --regulation 10 --name 'Bench "A"' --save "$dir/a.eid" >/dev/null
[[ $(field TextN2 "$dir/a.eid") == '"78"' ]] || fail "a.eid lacks the result TextN2 = 78"
[[ $(field txtW1 "$dir/a.eid") == '"668"' ]] || fail "a.eid lacks the fed-back txtW1 = 668"
grep -qF '"name": "Bench \"A\""' "$dir/a.eid" || fail "a.eid lacks its name"
grep -qE '"saved": "20[0-9]{2}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z"' "$dir/a.eid" ||
    fail "a.eid lacks the time it was saved"

# The file's fields, then the options over them; the name goes on into the next save.
"${cli[@]}" --design "$dir/a.eid" --field cboU1=230 --json >"$dir/out.json"
grep -qF '"cboU1":"230","cboU2":"24"' "$dir/out.json" || fail "--design did not start from the file"
grep -qF '"cboE5":"10"' "$dir/out.json" || fail "--design lost the file's regulation"
"${cli[@]}" --design "$dir/a.eid" --save "$dir/b.eid" --report "$dir/b.html" >/dev/null
grep -qF '"name": "Bench \"A\""' "$dir/b.eid" || fail "the name did not carry over"
grep -qF 'Bench &quot;A&quot;' "$dir/b.html" || fail "the report does not name the design"
grep -qF '<b>b.eid</b>' "$dir/b.html" || fail "the report does not name the file saved to"

# A stopped run saves nothing, and says so.
status=0
"${cli[@]}" --lang en --secondary 9:abc --save "$dir/stopped.eid" >/dev/null 2>"$dir/err" || status=$?
((status == 2)) || fail "a stopped run exited with $status"
[[ ! -e "$dir/stopped.eid" ]] || fail "a stopped run saved a design"
grep -qF 'no design saved' "$dir/err" || fail "a stopped run did not say why nothing was saved"

# Files that cannot be read or written: status 1, the reason, nothing printed.
printf '{"format": "eidesign", "version": 9}' >"$dir/newer.eid"
printf '{"format": "eidesign", "version": 1, "fields": {"cboU9": "1"}}' >"$dir/unknown.eid"
expect_failure() {
    local says=$1
    shift
    status=0
    timeout 60 "${cli[@]}" --lang en "$@" >"$dir/out" 2>"$dir/err" || status=$?
    ((status == 1)) || fail "$* exited with $status"
    grep -qF -- "$says" "$dir/err" || fail "$*: stderr lacks '$says': $(cat "$dir/err")"
}
expect_failure "cannot read the design $dir/none.eid: No such file" --design "$dir/none.eid"
expect_failure "made by a newer version" --design "$dir/newer.eid"
[[ ! -s "$dir/out" ]] || fail "an unreadable design printed a design"
expect_failure "cannot save the design to $dir/missing/x.eid: No such file" \
    --save "$dir/missing/x.eid"
"${cli[@]}" --lang en --design "$dir/unknown.eid" >/dev/null 2>"$dir/err"
grep -qF "unknown.eid: unknown field \"cboU9\" ignored" "$dir/err" || fail "no warning: $(cat "$dir/err")"

if $posix; then
    mkfifo "$dir/fifo.eid"
    expect_failure "fifo.eid: it is a named pipe (FIFO), not a regular file" --design "$dir/fifo.eid"
    expect_failure "fifo.eid: it is a named pipe (FIFO), not a regular file" --save "$dir/fifo.eid"
    [[ -p $dir/fifo.eid ]] || fail "the FIFO was replaced"

    # Past the file-size limit (1 kB): the reason, not death by SIGXFSZ, and no temporary.
    mkdir "$dir/limited"
    status=0
    (ulimit -f 1 && exec "${cli[@]}" --lang en --save "$dir/limited/x.eid") >/dev/null 2>"$dir/err" ||
        status=$?
    ((status == 1)) || fail "a save past the file-size limit exited with $status"
    grep -qF "x.eid: File too large" "$dir/err" || fail "no reason for the limit: $(cat "$dir/err")"
    [[ -z $(ls -A "$dir/limited") ]] || fail "the limited save left $(ls -A "$dir/limited")"
fi

status=0
"${cli[@]}" --name "$(printf 'x%.0s' {1..1001})" --save "$dir/named.eid" >/dev/null 2>"$dir/err" ||
    status=$?
((status == 64)) || fail "a name too long for a file exited with $status"
grep -qF -- "--name: the design name has 1001 characters" "$dir/err" || fail "$(cat "$dir/err")"
[[ ! -e $dir/named.eid ]] || fail "a name too long for a file was saved"
