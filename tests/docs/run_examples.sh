#!/usr/bin/env bash
# Runs every example of the two programs that the README and the manual pages
# print, exactly as printed, so that a pasted example works:
#   run_examples.sh SOURCE_DIR BIN_DIR MAN_DIR
# An example is a command line of eidesign or eidesign-cli (as installed or as
# build/bin/...), alone or at the end of a pipe: in the README's code blocks
# and inline code (synopses, with their [--options], are not examples), and in
# the EXAMPLES section of each manual page as man renders it. A code block
# after the comment "<!-- examples: not run ... -->" is a procedure that needs
# steps of its own first. The build and install commands of the README are
# not examples of the programs.
#
# An example passes when it exits 0, or 2 with a stop reason on stderr (the
# examples of a stopped run); a window it opens must still be open after a
# few seconds; a batch output line has no "error". An output block printed
# right after a batch example must match what the example writes from its
# "runs" on. An example with --answer must also ask the question without it.
set -uo pipefail
src=$1
bin=$2
man_dir=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build" "$work/runtime" "$work/docs"
chmod 700 "$work/runtime"
ln -s "$bin" "$work/build/bin"
export PATH="$bin:$PATH" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
export LANG=en_US.UTF-8 LANGUAGE= LC_ALL=
# A window adds the files it opens to the recent files in its settings: a home
# of the run's own keeps the examples out of the user's.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME"

failures=0
ran=0
fail() {
    echo "FAIL: $1" >&2
    echo "      $2" >&2
    failures=$((failures + 1))
}

is_program() {
    local word=${1%% *}
    [[ $word == eidesign || $word == eidesign-cli || $word == build/bin/eidesign ||
        $word == build/bin/eidesign-cli ]]
}

# The lines of the README that are examples, one per line; a batch example is
# followed by a line "EXPECT <text>" when an output block comes right after it.
readme_examples() {
    awk '
        function emit(line, inline) {
            sub(/[ \t]+#[ \t].*$/, "", line)      # a trailing "  # comment"
            sub(/[ \t]+$/, "", line)
            if (line ~ /\[--/) return              # a synopsis
            if (inline && line !~ / /) return      # a program named in the text
            word = line; sub(/ .*/, "", word)
            if (word == "eidesign" || word == "eidesign-cli" || word == "build/bin/eidesign" ||
                word == "build/bin/eidesign-cli" ||
                (word == "echo" && line ~ /\| *(build\/bin\/)?eidesign-cli /)) {
                print line
                last = line
            }
        }
        /^<!-- examples: not run/ { skip = 1; next }
        /^```/ {
            if (!fence) { fence = 1; lang = substr($0, 4); block = ""; next }
            fence = 0
            if (lang == "" && last ~ /--batch/ && block ~ /"runs":/) {
                sub(/^.*"runs":/, "\"runs\":", block)
                print "EXPECT " block
            }
            if (lang == "") last = ""
            skip = 0
            next
        }
        fence && skip { next }
        fence && lang == "sh" { emit($0, 0); next }
        fence { block = block $0; next }
        {
            line = $0
            while (match(line, /`[^`]+`/)) {
                emit(substr(line, RSTART + 1, RLENGTH - 2), 1)
                line = substr(line, RSTART + RLENGTH)
            }
        }
    ' "$src/README.md"
}

man_examples() {
    MANWIDTH=1000 man -l "$1" 2>/dev/null | col -b |
        sed -n '/^EXAMPLES/,/^SEE ALSO/p' |
        sed -n 's/^[[:space:]]\{2,\}\(\(eidesign[-a-z]*\|echo\) .*\)$/\1/p'
}

run_example() {
    local example=$1 origin=$2 expect=${3:-}
    ran=$((ran + 1))
    # The examples of one document run in one folder, as a person pastes them
    # into one shell: a later one may read the file an earlier one saved.
    local dir="$work/in-$origin"
    if [[ ! -d $dir ]]; then
        mkdir -p "$dir/docs"
        ln -s "$work/build" "$dir/build"
    fi
    local word=${example%% *}
    if [[ ($word == eidesign || $word == build/bin/eidesign) && $example != *--screenshot* &&
        $example != *--bench-calculate* && $example != *--version* && $example != *--help* ]]; then
        # A window: it opens and stays open until it is closed.
        (cd "$dir" && timeout 5 bash -c "$example" </dev/null >"$dir/out" 2>"$dir/err")
        local status=$?
        ((status == 124)) || fail "$origin: the window did not stay open (status $status)" "$example"
        return
    fi
    (cd "$dir" && timeout 60 bash -c "$example" </dev/null >"$dir/out" 2>"$dir/err")
    local status=$?
    if ((status == 2)) && grep -qE 'stopped: |计算中止' "$dir/err"; then
        :
    elif ((status != 0)); then
        fail "$origin: status $status: $(head -c 300 "$dir/err")" "$example"
        return
    fi
    if [[ $example == *--batch* ]] && grep -q '"error"' "$dir/out"; then
        fail "$origin: a batch line is bad: $(head -c 300 "$dir/out")" "$example"
    fi
    if [[ -n $expect ]] && ! grep -qF -- "$expect" <(sed 's/^.*"runs":/"runs":/' "$dir/out"); then
        fail "$origin: the printed output is not what it writes: $(sed 's/^.*"runs":/"runs":/' "$dir/out")" "$example"
    fi
    if [[ $example =~ --answer[[:space:]]+[^[:space:]]+ ]]; then
        local asked=${example/${BASH_REMATCH[0]}/}
        (cd "$dir" && timeout 60 bash -c "$asked" </dev/null >/dev/null 2>"$dir/asked")
        grep -qF -- '--answer 48' "$dir/asked" ||
            fail "$origin: without --answer the question is not asked" "$asked"
    fi
}

examples=()
origins=()
expects=()
while IFS= read -r line; do
    if [[ $line == EXPECT\ * ]]; then
        expects[${#examples[@]} - 1]=${line#EXPECT }
        continue
    fi
    examples+=("$line")
    origins+=(README.md)
done < <(readme_examples)
for page in eidesign.1 eidesign-cli.1; do
    count=0
    while IFS= read -r line; do
        examples+=("$line")
        origins+=("$page")
        count=$((count + 1))
    done < <(man_examples "$man_dir/$page")
    ((count > 0)) || fail "$page: no examples found" "$man_dir/$page"
done

for i in "${!examples[@]}"; do
    run_example "${examples[$i]}" "${origins[$i]}" "${expects[$i]:-}"
done
echo "$ran examples run, $failures failed"
((failures == 0))
