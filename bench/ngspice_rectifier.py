#!/usr/bin/python3
"""ngspice's steady state of a set of rectifier circuits, kept as a fixture.

    bench/ngspice_rectifier.py [OUTPUT]

Installs ngspice from Debian's packages if it is missing (apt-get, through
sudo when not root), then for each circuit below writes a netlist, runs
`ngspice -b` on it and lets the circuit settle: 40 mains cycles, doubled
until the means of the capacitor's voltage over the last two cycles agree to
1e-5 of it. Writes the last cycle's figures, as ngspice's own .meas gives
them, to OUTPUT (default tests/rectifier/ngspice_rectifier.csv), which
tests/rectifier/rectifier_ngspice_test.cpp reads; the tests need no ngspice.

The circuit is the rectifier model's (rectifier/rectifier_model.h): a sine
EMF of E V rms at 50 Hz behind Rs, diodes that conduct with a fixed drop of
Vf, the reservoir capacitor and a constant-current load. A bridge is the
whole winding into four diodes; a centre tap is two EMFs in anti-phase, each
behind its own Rs and through its own diode. Each diode is a DC source of Vf
in series with a near-ideal junction: IS = 1e-12 A and an emission
coefficient N = 0.001, so that the junction adds N Vt ln(1 + I / IS), 0.54 mV
at 1 mA and 0.81 mV at 42 A, to Vf, and blocks with 1 pA. The drop at the
peak current is measured in every circuit and written beside its figures;
the script stops if it is more than 2 mV from Vf.
"""

import datetime
import math
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
FIXTURE = ROOT / "tests" / "rectifier" / "ngspice_rectifier.csv"
OUTPUT = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else FIXTURE

FREQUENCY = 50  # Hz
VF = 0.8  # V a diode, as kDiodeForwardDrop
FIRST_CYCLES = 40
MOST_CYCLES = 640
SETTLED = 1e-5  # the last two cycles' means agree to this share of the mean
# The largest time step, s: 10 000 a cycle. Halving it moves the figures by
# about 1e-6 of themselves; 10 us moves the peak current by 1e-5.
MAX_STEP = 2e-6
DROP_WITHIN = 2e-3  # V: how far from Vf the conducting diode may drop at the peak current
# Diode: IS (A) and N; with Vt = 25.865 mV at 27 C the junction drops N Vt ln(1 + I / IS).
DIODE_IS = 1e-12
DIODE_N = 0.001
# 100 Mohm from the bridge's AC side to ground: without it that side floats while no diode
# conducts and ngspice's time step collapses. It carries at most 0.6 uA.
FLOAT_GUARD = 1e8

# (name, kind, E V rms, Rs ohm, C uF, Idc A): the README's 35 V 3 A bridge on 4700 uF and
# rails from 5 to 60 V, 0.1 to 10 A, 470 to 22 000 uF, Rs 0.02 to 5 ohm, ripple 3 to 60 %
# of the DC. A centre tap's E and Rs are each half's.
CIRCUITS = [
    ("bridge_35V_3A_4700uF", "bridge", 28.70, 0.189, 4700, 3),
    ("bridge_5V_10A_22000uF", "bridge", 5.81, 0.02, 22000, 10),
    ("bridge_12V_1A_2200uF", "bridge", 11.45, 0.5, 2200, 1),
    ("bridge_24V_5A_10000uF", "bridge", 20.32, 0.1, 10000, 5),
    ("bridge_60V_0.1A_470uF", "bridge", 46.13, 5, 470, 0.1),
    ("centre_tap_5V_3A_10000uF", "ct", 4.93, 0.05, 10000, 3),
    ("centre_tap_15V_0.5A_1000uF", "ct", 14.01, 2, 1000, 0.5),
    ("centre_tap_48V_2A_4700uF", "ct", 37.87, 0.4, 4700, 2),
    ("centre_tap_12V_0.25A_470uF", "ct", 12.15, 5, 470, 0.25),
]

MEASURE = re.compile(r"^(\w+)\s*=\s*([-+0-9.eE]+)", re.M)


def install_ngspice():
    """ngspice from Debian's packages, as scripts/install-deps.sh installs the rest."""
    if shutil.which("ngspice"):
        return
    print("Installing: ngspice")
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True, env=env)
    install = ["apt-get", "install", "-y", "-qq", "--no-install-recommends", "ngspice"]
    subprocess.run(sudo + install, check=True, env=env)


def ngspice_version():
    """ngspice's own name for itself and the Debian package's version."""
    done = subprocess.run(["ngspice", "-v"], capture_output=True, text=True)
    found = re.search(r"ngspice-[0-9][^\s:]*", done.stdout + done.stderr)
    package = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "ngspice"], capture_output=True,
                             text=True).stdout.strip()
    name = found.group(0) if found else "ngspice"
    return f"{name} (Debian package {package})" if package else name


def diode(name, anode, cathode):
    """A diode of fixed drop: the source of Vf, then the near-ideal junction."""
    return f"VF{name} {anode} a{name} DC {VF}\nD{name} a{name} {cathode} IDEAL\n"


def netlist(circuit, cycles):
    """The circuit, its run over `cycles` cycles and the measures of the last one."""
    name, kind, E, Rs, C, Idc = circuit
    peak = math.sqrt(2) * E
    drops = 2 if kind == "bridge" else 1
    period = 1 / FREQUENCY
    end = cycles * period
    last = end - period
    text = f"{name}\n"
    if kind == "bridge":
        # The winding from ac1 to ac2; D1 and D2 into the positive rail, D3 and D4 from ground.
        text += f"V1 ac1 ac2 SIN(0 {peak!r} {FREQUENCY})\nR1 ac1 n1 {Rs}\n"
        text += diode(1, "n1", "pos") + diode(2, "ac2", "pos")
        text += diode(3, "0", "n1") + diode(4, "0", "ac2")
        text += f"RG ac2 0 {FLOAT_GUARD:g}\n"
    else:
        # Two halves about the grounded tap, V2's terminals the other way round.
        text += f"V1 t1 0 SIN(0 {peak!r} {FREQUENCY})\nR1 t1 n1 {Rs}\n"
        text += f"V2 0 t2 SIN(0 {peak!r} {FREQUENCY})\nR2 t2 n2 {Rs}\n"
        text += diode(1, "n1", "pos") + diode(2, "n2", "pos")
    # From the no-load voltage, as the model's brute-force reference starts.
    text += f"C1 pos 0 {C}u IC={peak - drops * VF!r}\nI1 pos 0 DC {Idc}\n"
    # The first diode's drop, its source and junction, for the measure below.
    text += "BD drop 0 V=V(n1)-V(pos)\n"
    text += f".model IDEAL D(IS={DIODE_IS:g} N={DIODE_N:g})\n"
    text += ".options temp=27 reltol=1e-6 abstol=1e-9 vntol=1e-7\n"
    text += f".tran {MAX_STEP:g} {end!r} {end - 2 * period!r} {MAX_STEP:g} uic\n"
    text += f".meas tran before AVG v(pos) from={end - 2 * period!r} to={last!r}\n"
    window = f"from={last!r} to={end!r}"
    for measure, what in (("vdc AVG", "v(pos)"), ("vmin MIN", "v(pos)"), ("vmax MAX", "v(pos)"),
                          ("irms RMS", "i(V1)"), ("imax MAX", "i(V1)"), ("imin MIN", "i(V1)"),
                          ("drop MAX", "v(drop)")):
        text += f".meas tran {measure} {what} {window}\n"
    return text + ".end\n"


def simulate(circuit, folder):
    """ngspice's measures of the last of as many cycles as it takes to settle."""
    cycles = FIRST_CYCLES
    while True:
        path = folder / f"{circuit[0]}.cir"
        path.write_text(netlist(circuit, cycles))
        done = subprocess.run(["ngspice", "-b", str(path)], capture_output=True, text=True)
        found = {name: float(value) for name, value in MEASURE.findall(done.stdout)}
        wanted = {"before", "vdc", "vmin", "vmax", "irms", "imax", "imin", "drop"}
        if not wanted <= found.keys():
            sys.exit(f"{circuit[0]}: ngspice gave no figures\n{done.stdout}\n{done.stderr}")
        if abs(found["vdc"] - found["before"]) <= SETTLED * found["vdc"]:
            found["cycles"] = cycles
            return found
        if cycles >= MOST_CYCLES:
            sys.exit(f"{circuit[0]}: not settled in {cycles} cycles")
        cycles *= 2


def main():
    install_ngspice()
    version = ngspice_version()
    rows = []
    with tempfile.TemporaryDirectory() as folder:
        for circuit in CIRCUITS:
            name, kind, E, Rs, C, Idc = circuit
            m = simulate(circuit, pathlib.Path(folder))
            if abs(m["drop"] - VF) > DROP_WITHIN:
                sys.exit(f"{name}: the diode drops {m['drop']} V at the peak, not {VF} V")
            # The winding's current runs both ways in a bridge, one way in each half of a tap.
            ipeak = max(m["imax"], -m["imin"])
            print(f"{name:28} {m['cycles']:4} cycles  Vdc {m['vdc']:.5g} V  ripple "
                  f"{m['vmax'] - m['vmin']:.5g} V  Irms {m['irms']:.5g} A  Ipeak {ipeak:.5g} A  "
                  f"drop {m['drop']:.5f} V")
            figures = (m["vdc"], m["vmin"], m["vmax"], m["irms"], ipeak, m["drop"])
            rows.append([name, kind, f"{E:g}", f"{Rs:g}", f"{VF:g}", f"{C:g}", f"{Idc:g}",
                         str(m["cycles"])] + [f"{value:.7g}" for value in figures])
    today = datetime.date.today().isoformat()
    lines = [
        f"# The rectifier circuits' periodic steady state as {version} gives it,",
        f"# written by bench/ngspice_rectifier.py on {today}; run it again to remake this file.",
        f"# {FREQUENCY} Hz; each diode a {VF} V source and a junction of IS {DIODE_IS:g} A,"
        f" N {DIODE_N:g}; the load a DC current source;",
        f"# time step at most {MAX_STEP * 1e6:g} us; the last of `cycles` cycles, run until the"
        f" last two's means agree to {SETTLED:g}.",
        "# E, Rs: the winding's (a centre tap: each half's). Vdc, Vmin, Vmax: the capacitor's"
        " mean, least, greatest.",
        "# Irms, Ipeak: the winding's (a centre tap: one half's) RMS and peak current;"
        " drop: a diode's at the peak.",
        "name,kind,E_V,Rs_ohm,Vf_V,C_uF,Idc_A,cycles,Vdc_V,Vmin_V,Vmax_V,Irms_A,Ipeak_A,drop_V",
    ]
    OUTPUT.write_text("\n".join(lines + [",".join(row) for row in rows]) + "\n")
    print(f"wrote {OUTPUT}")


if __name__ == "__main__":
    main()
