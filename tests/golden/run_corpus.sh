#!/usr/bin/env bash
# Runs the golden corpus through one eidesign-cli and writes what it printed:
# OUT/sessions.jsonl (sessions.jsonl through --batch) and OUT/designs.jsonl
# (one --json design for each line of designs.txt, in order).
#   run_corpus.sh OUT COMMAND...
# COMMAND is eidesign-cli, after its emulator on a cross build. The reasons of
# stopped runs are in English, whatever the machine's locale.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ ${1:-} == --design ]]; then
    # One design, called through xargs below: --design OUT COMMAND... -- INDEX OPTION...
    out=$2
    shift 2
    command=()
    while [[ $1 != -- ]]; do
        command+=("$1")
        shift
    done
    index=$2
    shift 2
    status=0
    "${command[@]}" --json "$@" >"$out/design.$index" 2>"$out/design.$index.err" </dev/null ||
        status=$?
    # eidesign-cli never exits 1 without saying why; wine's server, about one start
    # in a few thousand, does (cmake/toolchains/wine-run.sh): that start is made again.
    if ((status == 1)) && [[ ! -s "$out/design.$index" && ! -s "$out/design.$index.err" ]]; then
        status=0
        "${command[@]}" --json "$@" >"$out/design.$index" 2>"$out/design.$index.err" </dev/null ||
            status=$?
    fi
    # 0 designed, 2 stopped: both print the design. 255 makes xargs give up.
    if ((status != 0 && status != 2)); then
        echo "design $index (line $index of designs.txt): exit status $status" >&2
        cat "$out/design.$index.err" >&2
        exit 255
    fi
    rm -f "$out/design.$index.err"
    exit 0
fi

out=$1
shift
mkdir -p "$out"
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=en_US.UTF-8

status=0
"$@" --batch <"$here/sessions.jsonl" >"$out/sessions.jsonl" || status=$?
if ((status != 0)); then
    echo "eidesign-cli --batch: exit status $status" >&2
    exit 1
fi

# Up to 8 designs at once (emulators start slowly), joined in order.
rm -f "$out"/design.*
count=$(wc -l <"$here/designs.txt")
awk '{ print NR, $0 }' "$here/designs.txt" |
    xargs -P 8 -L 1 "$0" --design "$out" "$@" --
for ((i = 1; i <= count; ++i)); do
    cat "$out/design.$i"
done >"$out/designs.jsonl"
rm -f "$out"/design.*
