#!/usr/bin/env bash
# Writes the seed corpus of eidesign_fuzz_run into fuzz/corpus: the worked
# designs, feedback from one run into the next, Clear, the core question, and
# one session for each condition that stops a run. See calculation_fuzz.cpp
# for the encoding: "c" Calculate, "x" Clear, "aTEXT" an answer, "sFTEXT"
# field F ('@' + its place in fields/fields.h) gets TEXT.
set -euo pipefail
cd "$(dirname "$0")"

mapfile -t names < <(grep -o 'X([A-Za-z0-9]*' ../fields/fields.h | sed 's/^X(//')

# "s", the byte that picks field $1, and the text $2.
set_field() {
    local i
    for i in "${!names[@]}"; do
        if [[ "${names[$i]}" == "$1" ]]; then
            printf "s\\$(printf '%03o' $((64 + i)))%s\n" "$2"
            return
        fi
    done
    echo "no field $1" >&2
    exit 1
}

# seed NAME FIELD=TEXT... [-- LINE...]: the fields set, then the lines (default: one Calculate).
seed() {
    local name=$1
    shift
    {
        while (($#)) && [[ "$1" != -- ]]; do
            set_field "${1%%=*}" "${1#*=}"
            shift
        done
        if (($#)); then
            shift
            printf '%s\n' "$@"
        else
            echo c
        fi
    } >"corpus/$name"
}

rm -rf corpus
mkdir corpus

seven=(cboU3=12 cboI3=0.5 cboU4=5 cboI4=0.2 cboU5=6 cboI5=0.3 cboU6=7.5 cboI6=0.4
       cboU7=8 cboI11=0.1 cboU8=10 cboI12=0.2)
seed startup
seed one_secondary cboU2=24 cboI2=5 cboE5=10
seed seven_secondaries "${seven[@]}"
seed seven_then_edit "${seven[@]}" -- c "$(set_field cboU5 0)" c x c
seed feedback -- c "$(set_field cboU2 12)" c
seed clear -- c x c
seed question_48 cboE5=10 cboU2=12 cboI2=1 -- a48 c
seed question_57_twice cboE5=10 cboU2=12 cboI2=1 -- a57 c x a48 c
seed typed_wires txtd10=0.1 txtd20=0.30 txtNaa=2 txtW1=6000
seed blanks_and_exponents cboU1=" 2.2e2 " cboI2="+1e-1" txtd00="2.120" cboE5="15."

# One session for each condition that stops a run.
seed stop_voltage_letters cboU3=abc
seed stop_current_empty cboI12=
seed stop_power_too_large cboU2=1e200 cboI2=1e200
seed stop_regulation_empty cboE5=
seed stop_above_500 cboU2=500.5 cboI2=1
seed stop_question_cancelled cboE5=10 cboU2=12 cboI2=1
seed stop_answer_letters cboE5=10 cboU2=12 cboI2=1 -- ax c
seed stop_supply_letters cboU1=x
seed stop_primary_turns_letters txtW1=x
seed stop_supply_zero cboU1=0
seed stop_primary_turns_zero cboU1=0.01
seed stop_primary_diameter_letters txtd10=x
seed stop_largest_wire_letters txtd00=x
seed stop_largest_wire_no_room txtd00=-0.07
seed stop_negative_primary_turns txtW1=-100
seed stop_s1_without_voltage cboU2=0 cboU3=12 cboI3=0.5
seed stop_no_current cboI2=0
seed stop_negative_current cboI2=-0.1
seed stop_strand_letters txtd20=0.3 txtNaa=x
seed stop_s1_without_wire txtd10=0.1 cboI2=0 cboU3=12 cboI3=0.5
seed stop_s2_turns_zero cboU3=0.001 cboI3=1
seed stop_zero_strands cboU3=12 cboI3=0.5 txtd30=0.3 txtNbb=0
seed stop_primary_drop txtW1=40000
seed typed_core_size -- "$(set_field TxtEI 35)" c
echo "wrote $(ls corpus | wc -l) seeds into fuzz/corpus"
