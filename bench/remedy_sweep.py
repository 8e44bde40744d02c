#!/usr/bin/python3
"""Remedies and Fix over a sweep of varied designs.

    bench/remedy_sweep.py [path/to/eidesign-cli] [COUNT] [SEED]

Makes COUNT (default 2400) designs from a fixed seed, the same population as
bench/estimate_sweep.py: a primary of 110 to 240 V, one to four secondaries
of 3 to 60 V and 0.05 to 20 A, a regulation of 10 to 30 %, below 500 W in
all. For every completed design that is tight or fails a check it
  - applies each remedy that `--json` offers to the same inputs in a fresh
    run (`--field NAME=TEXT` over the design's own field texts) and checks
    that the run gives exactly the remedy's checks, that the check the
    remedy addresses improved, and that the rise is within 50 K;
  - runs `--fix` and counts the designs it makes pass every check.
Prints the counts and exits 1 if any remedy is not proven or Fix turns
fewer than 90 % of those designs into designs that pass.
"""

import collections
import concurrent.futures
import json
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from estimate_sweep import designs  # noqa: E402  the population both sweeps share

ROOT = pathlib.Path(__file__).resolve().parent.parent
CLI = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "bin" / "eidesign-cli")
COUNT = int(sys.argv[2]) if len(sys.argv) > 2 else 2400
SEED = int(sys.argv[3]) if len(sys.argv) > 3 else 1
FIX_GOAL = 0.90


def cli(args):
    done = subprocess.run([CLI, "--json", "--answer", "48"] + args, capture_output=True, text=True)
    return json.loads(done.stdout)


def judge(design):
    primary, secondaries, regulation = design
    args = ["--primary", primary, "--regulation", str(regulation)]
    for volts, amps in secondaries:
        args += ["--secondary", f"{volts}:{amps}"]
    base = cli(args)
    if base["runs"][-1]["outcome"] != "completed":
        return {"stopped": 1}
    values = base["values"]
    checks = {c["name"]: c for c in values["checks"]}
    if all(c["result"] == "pass" for c in checks.values()):
        return {"passes": 1}
    counts = collections.Counter(needsFix=1)
    # The design as its run left it, then each remedy's changes over it.
    fields = [f"{name}={text}" for name, text in base["fields"].items() if name != "txtRO"]
    for remedy in values["remedies"]:
        counts["remedies"] += 1
        again = ["--field", "chkCore=0"]
        for item in fields:
            again += ["--field", item]
        for name, text in remedy["changes"].items():
            again += ["--field", f"{name}={text}"]
        rerun = cli(again)
        if rerun["runs"][-1]["outcome"] != "completed":
            counts["notCompleted"] += 1
            continue
        got = rerun["values"]["checks"]
        if got != remedy["checks"]:
            counts["checksDiffer"] += 1
        estimates = rerun["values"]["estimates"]
        if "rise" not in estimates or estimates["rise"] > 50:
            counts["riseAbove50"] += 1
        after = {c["name"]: c for c in got}
        improved = any(
            name in after and after[name]["value"] is not None and
            (checks[name]["value"] is None or after[name]["value"] < checks[name]["value"] or
             after[name]["result"] == "pass")
            for name, c in checks.items() if c["result"] != "pass")
        if not improved:
            counts["improvesNothing"] += 1
    fixed = cli(args + ["--fix"])
    outcome = fixed["fix"]["outcome"]
    counts[outcome] += 1
    if outcome == "applied":
        if not all(c["result"] == "pass" for c in fixed["values"]["checks"]):
            counts["fixedButFails"] += 1
    return counts


def main():
    with concurrent.futures.ThreadPoolExecutor() as pool:
        results = list(pool.map(judge, designs(COUNT, SEED)))
    total = collections.Counter()
    for result in results:
        total.update(result)
    for key in sorted(total):
        print(f"{key:16} {total[key]}")
    need = total["needsFix"]
    share = total["applied"] / need if need else 1.0
    print(f"fixed            {100 * share:.1f} % of the {need} designs that are tight or fail")
    bad = total["notCompleted"] + total["checksDiffer"] + total["riseAbove50"] + \
        total["improvesNothing"] + total["fixedButFails"]
    return 0 if bad == 0 and share >= FIX_GOAL else 1


if __name__ == "__main__":
    sys.exit(main())
