#!/usr/bin/python3
"""The estimates' flags over a sweep of varied designs.

    bench/estimate_sweep.py [path/to/eidesign-cli] [COUNT] [SEED]

Makes COUNT (default 2400) designs from a fixed seed: a primary of 110 to 240 V,
one to four secondaries of 3 to 60 V and 0.05 to 20 A, a regulation of 10 to
30 %, below 500 W in all. Runs each through `eidesign-cli --json` and prints,
for every core size and every flux-density class, how many completed designs
raise each flag of the estimates, how many fall outside their basis, and how
many secondaries fall short of their rating when warm. A flag that fires on
every design of a class tells nothing: the table shows where one does.
"""

import collections
import concurrent.futures
import json
import pathlib
import random
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CLI = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "bin" / "eidesign-cli")
COUNT = int(sys.argv[2]) if len(sys.argv) > 2 else 2400
SEED = int(sys.argv[3]) if len(sys.argv) > 3 else 1
FLAGS = ("Bhigh", "I0", "rise", "coreLossExtrapolated")


def designs(count=COUNT, seed=SEED):
    """The population, the same for every script that sweeps it (bench/remedy_sweep.py)."""
    rng = random.Random(seed)
    made = 0
    while made < count:
        secondaries = []
        for _ in range(rng.randint(1, 4)):
            volts = round(rng.uniform(3, 60), 1)
            amps = round(10 ** rng.uniform(-1.3, 1.3), 2)
            secondaries.append((volts, amps))
        if sum(v * a for v, a in secondaries) >= 500:
            continue
        made += 1
        yield [str(rng.choice((110, 120, 220, 230, 240))), secondaries, rng.choice((10, 15, 20, 30))]


def run(design):
    primary, secondaries, regulation = design
    args = [CLI, "--json", "--answer", "48", "--primary", primary, "--regulation", str(regulation)]
    for volts, amps in secondaries:
        args += ["--secondary", f"{volts}:{amps}"]
    done = subprocess.run(args, capture_output=True, text=True)
    return json.loads(done.stdout)


def main():
    with concurrent.futures.ThreadPoolExecutor() as pool:
        results = list(pool.map(run, designs()))
    classes = collections.defaultdict(collections.Counter)
    for result in results:
        if result["runs"][-1]["outcome"] != "completed":
            continue
        values = result["values"]
        estimates = values.get("estimates", {})
        for key in (f"EI-{values['EI']:g}", f"{values['B']:g} T"):
            counter = classes[key]
            counter["designs"] += 1
            if "outsideBasis" in estimates:
                counter["outside"] += 1
                continue
            flags = estimates["flags"]
            for flag in FLAGS:
                counter[flag] += flag in flags
            for name, secondary in estimates["secondaries"].items():
                counter["secondaries"] += 1
                deviation = secondary["warmDeviation"]
                counter["low3"] += deviation < -0.03
                counter["low6"] += deviation < -0.06
    header = ["class", "designs", "outside"] + list(FLAGS) + ["secondaries", "<-3%", "<-6%"]
    print(" ".join(f"{h:>20}" if i == 4 else f"{h:>11}" for i, h in enumerate(header)))
    for key in sorted(classes, key=lambda k: (k.endswith(" T"), float(k.split("-")[-1].split()[0]))):
        c = classes[key]
        row = [key, c["designs"], c["outside"]] + [c[f] for f in FLAGS] + [c["secondaries"], c["low3"], c["low6"]]
        print(" ".join(f"{v:>20}" if i == 4 else f"{v:>11}" for i, v in enumerate(row)))
    print(f"{len(results)} designs, {sum(r['runs'][-1]['outcome'] == 'completed' for r in results)} completed")


if __name__ == "__main__":
    main()
