#!/usr/bin/env python3
"""Writes the inputs of the golden corpus, the same bytes on every run:
sessions.jsonl (one --batch session a line) and designs.txt (the options of
one --json design a line). The values are drawn by splitmix64 from a fixed
seed, not by Python's random module, so that no Python version changes them.

Most values are decimals of a few digits drawn across the whole range a
design uses, rather than the window's list values: it is at such values that
the arithmetic of one platform can put floor(x + 0.5) on the other side of a
whole number (fused multiply-add, x87 excess precision). Some sessions carry
the texts that stop a run, so that the stop reasons, which quote numbers, are
compared too.
"""

import json
import os

SESSIONS = 5000
DESIGNS = 400
GIVEN_SESSIONS = 400
GIVEN_DESIGNS = 60
DC_SESSIONS = 150
DC_DESIGNS = 30
MASK = (1 << 64) - 1


class SplitMix64:
    def __init__(self, seed):
        self.state = seed & MASK

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def chance(self, percent):
        return self.below(100) < percent

    def pick(self, items):
        return items[self.below(len(items))]

    def decimal(self, low, high, decimals):
        """A decimal text between low and high with up to `decimals` decimals."""
        scale = 10 ** self.below(decimals + 1)
        whole = low * scale + self.below((high - low) * scale + 1)
        text = str(whole // scale)
        if scale > 1:
            fraction = str(whole % scale).rjust(len(str(scale)) - 1, "0").rstrip("0")
            if fraction:
                text += "." + fraction
        return text


VOLTAGES = ["3", "5", "6", "9", "12", "15", "24", "110", "220", "230", "380"]
CURRENTS = ["0.05", "0.1", "0.2", "0.5", "1", "2", "3", "5", "10"]
REGULATIONS = ["5", "10", "12", "15", "20", "25", "30", "40"]
WIRES = ["0.1", "0.3", "0.5", "1", "2.12"]
# Texts that stop a run or that a run must read as written.
ODD = ["", " ", "abc", "0,1", "1e400", "-3", "0", "1e-5", "12V", " 9 ", "+6", "7.", ".5", "2E1"]

VOLTAGE_FIELDS = ["cboU2", "cboU3", "cboU4", "cboU5", "cboU6", "cboU7", "cboU8"]
CURRENT_FIELDS = ["cboI2", "cboI3", "cboI4", "cboI5", "cboI6", "cboI11", "cboI12"]
STRAND_FIELDS = ["txtNaa", "txtNbb", "txtNcc", "txtNdd", "txtNee", "txtNff", "txtNgg"]
WIRE_FIELDS = ["txtd20", "txtd30", "txtd40", "txtd50", "txtd60", "txtd80", "txtd90"]


def voltage(rng, low=1):
    return rng.pick(VOLTAGES) if rng.chance(30) else rng.decimal(low, 60 if rng.chance(70) else 400, 2)


def current(rng):
    return rng.pick(CURRENTS) if rng.chance(30) else rng.decimal(0, 1 if rng.chance(70) else 5, 3)


def primary(rng):
    return rng.pick(["220", "230", "110", "240"]) if rng.chance(60) else rng.decimal(90, 400, 1)


def regulation(rng):
    return rng.pick(REGULATIONS) if rng.chance(50) else rng.decimal(1, 45, 1)


def design_fields(rng):
    """The fields of one design, as (field, text) pairs."""
    fields = [("cboU1", primary(rng)), ("cboE5", regulation(rng))]
    count = 1 + rng.below(7)
    # The output power mostly below the 500 W the tables end at: a share of
    # a total between 0.1 and 480 W (spread over the decades) for each winding.
    total = [0.1, 1, 10, 100][rng.below(4)] * (1 + rng.below(48)) / 10
    for k in range(7):
        if k < count:
            U = voltage(rng)
            if rng.chance(25):
                I = current(rng)
            else:
                amperes = total / count / float(U)
                I = format(amperes, "." + str(1 + rng.below(3)) + "g")
                if "e" in I:
                    I = format(amperes, "f")
            fields += [(VOLTAGE_FIELDS[k], U), (CURRENT_FIELDS[k], I)]
            if rng.chance(10):
                fields.append((STRAND_FIELDS[k], str(1 + rng.below(4))))
            if rng.chance(10):
                fields.append((WIRE_FIELDS[k], rng.pick(WIRES)))
        elif k > 0 and rng.chance(5):
            fields.append((VOLTAGE_FIELDS[k], "0"))
    if rng.chance(15):
        fields.append(("txtd00", rng.pick(["2.12", "1.5", "1", "0.8", "3"])))
    if rng.chance(10):
        fields.append(("txtW1", str(300 + rng.below(6000))))
    if rng.chance(8):
        fields.append(("txtd10", rng.pick(WIRES)))
    return fields


def session(rng):
    fields = design_fields(rng)
    if rng.chance(8):  # a text that stops the run or is read as written
        k = rng.below(len(fields))
        fields[k] = (fields[k][0], rng.pick(ODD))
    line = {"set": dict(fields)}
    actions = ["calculate"]
    if rng.chance(25):  # a second run on what the first left, after an edit or Clear
        if rng.chance(40):
            actions.append("clear")
        edit = design_fields(rng)[: 1 + rng.below(3)]
        actions += [{"set": dict(edit)}, "calculate"]
    line["actions"] = actions
    line["answers"] = [rng.pick(["48", "57"]) for _ in range(len(actions))]
    return json.dumps(line, ensure_ascii=False, separators=(",", ":"))


def design(rng):
    fields = dict(design_fields(rng))
    args = ["--primary", fields.pop("cboU1"), "--regulation", fields.pop("cboE5")]
    for k in range(7):
        if VOLTAGE_FIELDS[k] in fields and CURRENT_FIELDS[k] in fields:
            args += ["--secondary", fields.pop(VOLTAGE_FIELDS[k]) + ":" + fields.pop(CURRENT_FIELDS[k])]
    for name, text in fields.items():
        args += ["--field", name + "=" + text]
    args += ["--answer", rng.pick(["48", "57"])]
    return " ".join(args)


# The sizes a core may be given in, with each size's tongue in mm (the stack may
# be up to 3 tongues).
GIVEN_CORES = [("28", 8), ("35", 9.6), ("41", 13), ("48", 16), ("57", 19), ("66", 22),
               ("76.2", 25.4), ("85.8", 28.6), ("96", 32), ("105", 35), ("114", 38),
               ("133.2", 44.4)]


def given_core(rng):
    """A given core as (size, stack): mostly a table core, sometimes an odd one."""
    size, tongue = rng.pick(GIVEN_CORES)
    if rng.chance(5):
        return rng.pick(["54", "60", "0", "x"]), "20"
    if rng.chance(5):
        return size, rng.pick(["0", "-5", str(round(3 * tongue + 1, 1)), "abc"])
    return size, rng.decimal(int(tongue // 2), int(3 * tongue), 1)


def given_session(rng):
    """A session on a given core: designed, sometimes fixed, sometimes recalculated."""
    fields = design_fields(rng)
    size, stack = given_core(rng)
    fields += [("chkCore", "1"), ("TxtEI", size), ("txtH", stack)]
    actions = ["calculate"]
    if rng.chance(30):
        actions.append("fix")
    if rng.chance(20):  # the turns typed after a run: the wires it chose are another design's
        actions += [{"set": {"txtW1": str(300 + rng.below(3000))}}, "calculate"]
    line = {"set": dict(fields), "actions": actions}
    return json.dumps(line, ensure_ascii=False, separators=(",", ":"))


def dc_requirement(rng):
    """A DC requirement: a bridge or a centre tap, 5 to 60 V, 0.05 to 5 A, 470 to 22 000 uF."""
    kind = "ct" if rng.chance(30) else "bridge"
    volts = rng.decimal(5, 60, 1)
    amps = rng.pick(["0.05", "0.1", "0.5", "1", "2", "3", "5"])
    micro = rng.pick(["470", "1000", "2200", "4700", "10000", "22000"])
    return kind + ":" + volts + "V:" + amps + "A:" + micro + "uF"


def dc_session(rng):
    """A session with a DC-fed S1 (and an AC S3), designed and sometimes fixed."""
    fields = [("cboU1", primary(rng)), ("cboE5", regulation(rng)), ("dcS1", dc_requirement(rng))]
    if rng.chance(40):
        fields += [("cboU3", voltage(rng)), ("cboI3", current(rng))]
    actions = ["calculate"]
    if rng.chance(20):
        actions.append("fix")
    line = {"set": dict(fields), "actions": actions, "answers": ["48", "48", "48"]}
    return json.dumps(line, ensure_ascii=False, separators=(",", ":"))


def given_design(rng):
    size, stack = given_core(rng)
    return design(rng).replace("--answer", "--core " + size + "x" + stack + " --answer", 1)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    rng = SplitMix64(20261222)
    # Given cores come after the others from a stream of their own, so that the
    # lines before them stay as they were.
    given = SplitMix64(20261225)
    dc = SplitMix64(20261226)
    with open(os.path.join(here, "sessions.jsonl"), "w", encoding="utf-8", newline="\n") as out:
        for _ in range(SESSIONS):
            out.write(session(rng) + "\n")
        for _ in range(GIVEN_SESSIONS):
            out.write(given_session(given) + "\n")
        for _ in range(DC_SESSIONS):
            out.write(dc_session(dc) + "\n")
    with open(os.path.join(here, "designs.txt"), "w", encoding="utf-8", newline="\n") as out:
        for _ in range(DESIGNS):
            out.write(design(rng) + "\n")
        for _ in range(GIVEN_DESIGNS):
            out.write(given_design(given) + "\n")
        for _ in range(DC_DESIGNS):
            out.write("--dc S1=" + dc_requirement(dc) + " --primary " + primary(dc) +
                      " --answer 48\n")


if __name__ == "__main__":
    main()
