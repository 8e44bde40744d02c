#!/usr/bin/env bash
# --report writes the design report of a completed run, in the language asked
# for, writes nothing for a run that stopped, and replaces nothing but a
# regular file.
set -euo pipefail
cli=("$@") # eidesign-cli, after its emulator on a cross build
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*" >&2; exit 1; }

"${cli[@]}" --secondary 24:5 --regulation 10 --lang en --report "$dir/en.html" >/dev/null
for figure in '<!DOCTYPE html>' 'EI-85.8' '1.733 kg' '>668<' '>78<' '7.0%' 'Window utilisation'; do
    grep -qF -- "$figure" "$dir/en.html" || fail "en.html lacks $figure"
done

"${cli[@]}" --lang zh --report "$dir/zh.html" >/dev/null
grep -qF 'lang="zh-CN"' "$dir/zh.html" || fail "zh.html is not Chinese"
grep -qF '铁心重量' "$dir/zh.html" || fail "zh.html lacks its Chinese captions"

# Why there is no report, in the language asked for.
for case in 'en|no report written|cannot write the report' 'zh|未写设计报告|无法写入设计报告'; do
    IFS='|' read -r lang stopped unwritable <<<"$case"
    status=0
    "${cli[@]}" --lang "$lang" --secondary 9:abc --report "$dir/stopped.html" >/dev/null 2>"$dir/err" ||
        status=$?
    ((status == 2)) || fail "a stopped run exited with $status"
    [[ ! -e "$dir/stopped.html" ]] || fail "a stopped run wrote a report"
    grep -qF -- "$stopped" "$dir/err" || fail "a stopped run ($lang) did not say why there is no report"
    if [[ $lang == zh ]] && grep -q '[A-Za-z]\{4,\}' <(sed 's/eidesign-cli//' "$dir/err"); then
        fail "the Chinese messages hold English: $(cat "$dir/err")"
    fi

    status=0
    "${cli[@]}" --lang "$lang" --report "$dir/missing/r.html" >/dev/null 2>"$dir/err" || status=$?
    ((status == 1)) || fail "an unwritable report exited with $status"
    grep -qF -- "$unwritable" "$dir/err" || fail "an unwritable report ($lang) was not reported"
done

# Through a link to /proc/self/fd/1 the report would go to stdout's pipe, which
# is no file to replace: refused, status 1, and the link stays. (Not under an
# emulator of another system, wine or node, which has no such link.)
case ${cli[0]##*/} in
wine* | node*) ;;
*)
    if [[ -e /proc/self/fd/1 ]]; then
        ln -s /proc/self/fd/1 "$dir/stdout.html"
        status=0
        "${cli[@]}" --lang en --report "$dir/stdout.html" 2>"$dir/err" | cat >/dev/null || status=$?
        ((status == 1)) || fail "a report into stdout's pipe exited with $status"
        grep -qF "stdout.html: it is a named pipe (FIFO), not a regular file" "$dir/err" ||
            fail "no reason for stdout's pipe: $(cat "$dir/err")"
        [[ -L $dir/stdout.html ]] || fail "the link to stdout was replaced"
    fi
    ;;
esac
