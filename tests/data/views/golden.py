#!/usr/bin/env python3
"""Expected cells of the parameter and results views, worked out apart from the program.

Runs the fixed simulations of tests/output/ViewTestFixture.h (rows of the shipped seed files,
emission 100000 kg) through the equilibrium formulas in single precision, turns the numbers into
text by the number-to-text rule (seven significant digits, then the format of the value's range,
halves rounded away from zero) and prints every grid as rows of C++ string literals, ready to be
pasted into the view tests. Nothing here calls the program.

    python3 tests/data/views/golden.py
"""
import math
import struct
from decimal import Decimal, ROUND_HALF_UP

CUBE, DEG, MICRO = "\u00b3", "\u00b0", "\u00b5"


def f(x):
    """Narrows a double to single precision."""
    return struct.unpack("f", struct.pack("f", x))[0]


def seven(x):
    """The single x as its decimal form of at most seven significant digits."""
    for k in range(1, 8):
        s = "%.*e" % (k - 1, x)
        if f(float(s)) == x:
            return Decimal(s)
    return Decimal("%.6e" % x)


def sci(d):
    e = d.adjusted()
    m = d.scaleb(-e).quantize(Decimal("0.01"), ROUND_HALF_UP)
    if abs(m) >= 10:
        m = (m / 10).quantize(Decimal("0.01"), ROUND_HALF_UP)
        e += 1
    return "%sE%s%02d" % (m, "+" if e >= 0 else "-", abs(e))


def fixed(d, n):
    return format(d.quantize(Decimal(1).scaleb(-n), ROUND_HALF_UP), "f")


def formatnum(x):
    d = seven(x)
    if x < -100000:
        return sci(d)
    if x <= -100:
        return fixed(d, 0)
    if x < 0:
        return fixed(d, 2)
    if x == 0:
        return "0"
    if x < f(0.01):
        return sci(d)
    if x < f(0.1):
        return fixed(d, 4)
    if x < 1:
        return fixed(d, 3)
    if x < 10:
        return fixed(d, 2)
    if x < 100:
        return fixed(d, 1)
    if x < 100000:
        return fixed(d, 0)
    return sci(d)


def plain(x):
    d = seven(x)
    if d == 0:
        return "0"
    e = d.adjusted()
    if -4 <= e <= 6:
        s = format(d, "f")
        if "." in s:
            s = s.rstrip("0").rstrip(".")
        return s
    m = format(d.scaleb(-e), "f")
    if "." in m:
        m = m.rstrip("0").rstrip(".")
    return "%sE%s%02d" % (m, "+" if e >= 0 else "-", abs(e))


# Environment "Default" (PvEnv.seed); index 1 air ... 7 aerosol, 0 unused.
VOL = [0, 1e14, 2e11, 9e9, 1e8, 1e6, 2e5, 2000]
DEN = [0, 0, 1000, 2400, 2400, 2400, 1000, 2000]
OC = [0, 0, 0, 0.02, 0.04, 0.2, 0, 0]
LIPID = 0.05
EMIS_KG = 100000.0

SIMULATIONS = {
    "NaphthaleneSolid": dict(name="Naphthalene", type=1, mw=128.19, t=25, s=31, vp=10.4, mp=80.5, logkow=3.37),
    "BenzeneLiquid": dict(name="Benzene", type=1, mw=78.11, t=25, s=1780, vp=12700, mp=5.5, logkow=2.13),
    # Benzene as if its data were given at its melting point.
    "BenzeneAtMeltingPoint": dict(name="Benzene", type=1, mw=78.11, t=5.5, s=1780, vp=12700, mp=5.5, logkow=2.13),
    "BenzeneType2": dict(name="Benzene (type 2)", type=2, mw=78.11, t=25, kaw=0.2248255, ksoil_wat=1.10615,
                         ksed_wat=2.212299, kpart_wat=11.0615, bcf=6.744814, kaer_wat=106.2168),
    "NaphthaleneType3": dict(name="Naphthalene (type 3)", type=3, mw=128.19, t=25, kwat_air=57.63935,
                             ksoil_air=2659.158, ksed_air=5318.316, kpart_air=26591.58, kfish_air=6755.991,
                             kaer_air=163002.4),
}

ORDER = [(1, "Air"), (7, "  Aerosol"), (2, "Water"), (5, "  Suspended Particles"), (6, "  Fish"), (3, "Soil"),
         (4, "Sediment")]


def compute(c):
    v = {k: f(x) for k, x in c.items() if not isinstance(x, str)}
    vol = [f(x) for x in VOL]
    den = [f(x) for x in DEN]
    oc = [f(x) for x in OC]
    lipid = f(LIPID)
    z = [0.0] * 8
    mw, t = v["mw"], v["t"]
    r = dict(v)
    if c["type"] == 1:
        r["solmol"] = solmol = f(v["s"] / mw)
        r["hlc"] = hlc = f(v["vp"] / solmol)
        r["kow"] = kow = f(10.0 ** v["logkow"])
        r["koc"] = koc = f(kow * 0.41)
        r["kfw"] = kfw = f(lipid * kow)
        r["tempk"] = tempk = f(t + 273.15)
        r["mpk"] = mpk = f(v["mp"] + 273.15)
        den[1] = f(2938.425 / 8.314 / tempk)
        r["fugratio"] = fr = f(math.exp((1 - mpk / tempk) * 6.79)) if v["mp"] > t else 1.0
        r["vpsub"] = vpsub = f(v["vp"] / fr)
        z[1] = f(1.0 / 8.314 / tempk)
        z[2] = f(1.0 / hlc)
        for i in (3, 4, 5):
            z[i] = f(z[2] * den[i] * oc[i] * koc / 1000)
        z[6] = f(kfw * z[2])
        z[7] = f(z[1] * 6000000 / vpsub)
        r["kaw"] = f(z[1] / z[2])
        r["ksoild"], r["ksedd"], r["kpartd"] = (f(z[i] / z[2]) for i in (3, 4, 5))
        r["kaer_air"] = f(z[7] / z[1])
        r["ksoil_wat"] = f(r["ksoild"] * 1000 / den[3])
        r["ksed_wat"] = f(r["ksedd"] * 1000 / den[4])
        r["kpart_wat"] = f(r["kpartd"] * 1000 / den[5])
        r["bcf"] = f(kfw * 1000 / den[6])
    else:
        # As the chemical dialog's OK leaves them for types 2 and 3.
        r["tempk"] = tempk = f(t + 273.15)
        den[1] = f(2938.425 / 8.314 / tempk)
        if c["type"] == 2:
            r["ksoild"] = f(v["ksoil_wat"] * den[3] / 1000)
            r["ksedd"] = f(v["ksed_wat"] * den[4] / 1000)
            r["kpartd"] = f(v["kpart_wat"] * den[5] / 1000)
            r["kfishd"] = f(v["bcf"] * den[6] / 1000)
            z[2] = 1.0
            z[1] = f(v["kaw"] * z[2])
            z[3], z[4], z[5], z[6] = (f(r[k] * z[2]) for k in ("ksoild", "ksedd", "kpartd", "kfishd"))
            z[7] = f(v["kaer_wat"] * z[2])
            r["kaer_air"] = f(v["kaer_wat"] / v["kaw"]) if z[1] != 0 else 0.0
        else:
            z[1] = f(1.0 / 8.314 / tempk)
            for i, k in ((2, "kwat_air"), (3, "ksoil_air"), (4, "ksed_air"), (5, "kpart_air"), (6, "kfish_air"),
                         (7, "kaer_air")):
                z[i] = f(v[k] * z[1])
    emiskg = f(EMIS_KG)
    emismol = f(emiskg * 1000 / mw)
    vz = [0.0] * 8
    vztot = 0.0
    for i in range(1, 8):
        vz[i] = f(z[i] * vol[i])
        vztot = f(vztot + vz[i])
    fug = f(emismol / vztot)
    cm, am, ap, cg, cu, ak = ([0.0] * 8 for _ in range(6))
    for i in range(1, 8):
        cm[i] = f(fug * z[i])
        am[i] = f(cm[i] * vol[i])
        ap[i] = f(am[i] * 100 / emismol)
        cg[i] = f(mw * cm[i])
        cu[i] = f(cg[i] * 1000 / den[i])
        ak[i] = f(mw * am[i] / 1000)
    amtot = 0.0
    for i in range(1, 8):
        amtot = f(amtot + am[i])
    aktot = f(amtot * mw / 1000)
    aptot = 0.0
    for i in range(1, 8):
        aptot = f(aptot + ap[i])
    r.update(z=z, vz=vz, vztot=vztot, fug=fug, cm=cm, am=am, ap=ap, cg=cg, cu=cu, ak=ak, amtot=amtot, aktot=aktot,
             aptot=aptot, emiskg=emiskg, emismol=emismol, den=den, vol=vol, oc=oc, lipid=lipid)
    return r


def results(c, r):
    t2 = c["type"] == 2
    fug = ("Aquivalence  " + formatnum(r["fug"]) + " mol/m" + CUBE) if t2 else ("Fugacity " + formatnum(r["fug"]) + "  Pa")
    grid = [[""] * 6 for _ in range(12)]
    grid[0][1:5] = ["    Z Value", "   VZ", "Concentration", "Amount"]
    grid[1][1] = "dimensionless" if t2 else "mol/m" + CUBE + ".Pa"
    grid[1][2] = "m" + CUBE if t2 else "mol/Pa"
    for row, (i, label) in enumerate(ORDER, start=2):
        grid[row][0] = label
        grid[row][1] = formatnum(r["z"][i])
        grid[row][2] = formatnum(r["vz"][i])
    grid[10][0] = "Total"
    grid[10][2] = formatnum(r["vztot"])
    conc = []
    for k, (head, arr) in enumerate(((" mol/m" + CUBE, "cm"), (" g/m" + CUBE, "cg"), (MICRO + "g/g of solids", "cu"))):
        col = [head] + ["-" if k == 2 and i in (1, 2) else formatnum(r[arr][i]) for i, _ in ORDER]
        conc.append(col)
    amt = []
    for head, arr, tot in (("   mol", "am", "amtot"), ("  kg", "ak", "aktot"), ("  %", "ap", "aptot")):
        amt.append([head] + [formatnum(r[arr][i]) for i, _ in ORDER] + [formatnum(r[tot])])
    emission = ["Emission  " + plain(r["emismol"]) + "  mol", "Emission  " + plain(r["emiskg"]) + "  kg",
                "Emission  " + plain(r["emiskg"]) + "  kg"]
    for row in range(1, 9):
        grid[row][3] = conc[0][row - 1]
        grid[row][4] = amt[0][row - 1]
    grid[10][4] = amt[0][8]
    return fug, grid, conc, amt, emission


def chemparam(c, r):
    g1 = [[""] * 5 for _ in range(13)]
    solid = r["mp"] > r["t"]
    rows = [
        ["Chemical Type", plain(float(c["type"]))],
        ["Molar Mass ", plain(r["mw"]), "g/mol"],
        ["Data Temperature ", plain(r["t"]), DEG + "C", plain(r["tempk"]), "K"],
        ["Water Solubility ", formatnum(r["s"]), "g/m" + CUBE, formatnum(r["solmol"]), "mol/m" + CUBE],
        ["Vapour Pressure ", formatnum(r["vp"]), "Pa"],
        ["  Melting Point  ", plain(r["mp"]), DEG + "C", plain(r["mpk"]), "K"],
        ["  Fugacity Ratio", formatnum(r["fugratio"])] if solid else [],
        ["  Sub-cooled Liquid VP", formatnum(r["vpsub"]), "Pa"] if solid else [],
        ["Henry's Law Constant ", formatnum(r["hlc"]), "Pa.m" + CUBE + "/mol"],
        ["log Kow", formatnum(r["logkow"])],
    ]
    for i, row in enumerate(rows):
        g1[i][: len(row)] = row
    g3 = [[""] * 3 for _ in range(15)]
    rows3 = [
        ["", "Dimensionless", "L/kg"],
        ["log Octanol-Water (log Kow)", formatnum(r["logkow"]), "-"],
        ["Octanol-Water (Kow)", formatnum(r["kow"]), "-"],
        ["Organic Carbon-Water (Koc)", "-", formatnum(r["koc"])],
        ["Air-Water (Kaw)", formatnum(r["kaw"]), "-"],
        ["Soil-Water", formatnum(r["ksoild"]), formatnum(r["ksoil_wat"])],
        ["Sediment-Water", formatnum(r["ksedd"]), formatnum(r["ksed_wat"])],
        ["Suspended Particles-Water", formatnum(r["kpartd"]), formatnum(r["kpart_wat"])],
        ["Fish-Water (Kfw)", formatnum(r["kfw"]), formatnum(r["bcf"])],
        ["Aerosol-Air", formatnum(r["kaer_air"]), "-"],
    ]
    for i, row in enumerate(rows3):
        g3[i] = row
    return g1, g3


def chemparam2(c, r):
    labels = [plain(float(c["type"])), plain(r["mw"]) + "  g/mol", plain(r["t"]) + "  " + DEG + "C"]
    if c["type"] == 2:
        g = [[""] * 3 for _ in range(10)]
        rows = {0: ["", "Dimensionless", "L/kg"],
                2: ["Air-Water", formatnum(r["kaw"]), "-"],
                3: ["Soil-Water", formatnum(r["ksoild"]), formatnum(r["ksoil_wat"])],
                4: ["Sediment-Water", formatnum(r["ksedd"]), formatnum(r["ksed_wat"])],
                5: ["Suspended Particles-Water", formatnum(r["kpartd"]), formatnum(r["kpart_wat"])],
                6: ["Fish-Water", formatnum(r["kfishd"]), formatnum(r["bcf"])],
                7: ["Aerosol-Water", formatnum(r["kaer_wat"]), "-"],
                8: ["Aerosol-Air", formatnum(r["kaer_air"]), "-"]}
    else:
        g = [[""] * 2 for _ in range(9)]
        rows = {0: ["", "Dimensionless"],
                2: ["Water-Air", formatnum(r["kwat_air"])],
                3: ["Soil-Air", formatnum(r["ksoil_air"])],
                4: ["Sediment-Air", formatnum(r["ksed_air"])],
                5: ["Suspended Particles-Air", formatnum(r["kpart_air"])],
                6: ["Fish-Air", formatnum(r["kfish_air"])],
                7: ["Aerosol-Air", formatnum(r["kaer_air"])]}
    for i, row in rows.items():
        g[i] = row
    return labels, g


def envparam(r):
    g = [[""] * 6 for _ in range(12)]
    g[0][1:5] = ["Volume", "Density", "   Organic Carbon", "Fish Lipid"]
    g[1][1:5] = [" m" + CUBE, " kg/m" + CUBE, "g/g", "g/g"]
    for row, (i, label) in enumerate(ORDER, start=2):
        g[row][0] = label
        g[row][1] = formatnum(r["vol"][i])
        g[row][2] = formatnum(r["den"][i])
        g[row][3] = formatnum(r["oc"][i]) if i in (3, 4, 5) else "-"
        g[row][4] = formatnum(r["lipid"]) if i == 6 else "-"
    return g


def lit(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"').replace(CUBE, "\\u00B3").replace(DEG, "\\u00B0").replace(
        MICRO, "\\u00B5") + '"'


def cells(name, grid):
    """A grid as a C++ constant: one row a line, trailing empty cells left off."""
    out = ["const Cells " + name + "{"]
    for row in grid:
        while row and row[-1] == "":
            row = row[:-1]
        out.append("    {" + ", ".join(lit(x) for x in row) + "},")
    return "\n".join(out) + "\n};"


def texts(name, items):
    return "const std::vector<std::string> " + name + "{" + ", ".join(lit(x) for x in items) + "};"


if __name__ == "__main__":
    for key, c in SIMULATIONS.items():
        r = compute(c)
        print("\n// ==== " + key)
        fug, grid, conc, amt, emission = results(c, r)
        print("const std::string k%sFugacity = %s;" % (key, lit(fug)))
        print(cells("k%sResults" % key, grid))
        print(texts("k%sEmission" % key, emission))
        for k, col in enumerate(conc):
            print(texts("k%sConcentration%d" % (key, k), col))
        for k, col in enumerate(amt):
            print(texts("k%sAmount%d" % (key, k), col))
        if c["type"] == 1:
            g1, g3 = chemparam(c, r)
            print(cells("k%sProperties" % key, g1))
            print(cells("k%sCoefficients" % key, g3))
        else:
            labels, g = chemparam2(c, r)
            print(texts("k%sLabels" % key, labels))
            print(cells("k%sCoefficients" % key, g))
        print(cells("k%sEnvironment" % key, envparam(r)))
