#!/usr/bin/env python3
"""Writes one generated hostile case for scripts/fuzz and prints its command line.

fuzz_case.py SEED FOLDER  ->  prints the arguments of `stomp`, each ended by a NUL byte, after
writing any files they name into FOLDER.

A case mixes good and bad command-line values, an input script (well-formed events with
values out of range, wrong types, strange text, or broken JSON), and sometimes a progress file
(hostile stored values, damaged bytes, another program's database).
"""
import json
import os
import random
import sqlite3
import sys

seed, folder = int(sys.argv[1]), sys.argv[2]
rng = random.Random(seed)

STRANGE_TEXT = ["", " ", "\n", "a\nb", "\t", "é", "💥", "\u202e", "x" * 5000, "%s%n", "'; DROP TABLE prefs; --",
                "../../etc/passwd", "PlayBtn", "HelpcloseBtn", "Jump", "Fire1", "Horizontal", "Vertical",
                "CameraX", "up", "space", "a", "began", "moved", "ended", "canceled", "Menu", "LurvoGamePlay"]
NUMBERS = [0, 1, -1, 0.5, -0.5, 1e-30, 1e30, 1e308, -1e308, 2**31 - 1, -2**31, 2**31, 2**63 - 1, 2**64 - 1,
           -2**63, 10**20, 3.4e38, 1e-320, 123456789012345678901234567890]


def strange_number():
    return rng.choice(NUMBERS) if rng.random() < 0.7 else rng.uniform(-2000, 2000)


def strange_value(depth=0):
    pick = rng.random()
    if pick < 0.3:
        return strange_number()
    if pick < 0.55:
        return rng.choice(STRANGE_TEXT)
    if pick < 0.65:
        return rng.choice([True, False, None])
    if depth < 3 and pick < 0.8:
        return [strange_value(depth + 1) for _ in range(rng.randint(0, 3))]
    if depth < 3:
        return {rng.choice(STRANGE_TEXT): strange_value(depth + 1) for _ in range(rng.randint(0, 3))}
    return 0


def event():
    at = rng.choice([0, 0.1, 0.5, 1.0, 1.4, -1, 1e308, "soon", None]) if rng.random() < 0.2 else rng.uniform(0, 1.5)
    kind = rng.choice(["click", "stick", "axis", "key_down", "key_up", "pointer_down", "pointer_move",
                       "pointer_up", "button_down", "button_up", "touch", "quit", "wiggle"])
    good = rng.random() < 0.6
    if kind in ("click", "key_down", "key_up", "button_down", "button_up"):
        value = rng.choice(STRANGE_TEXT) if good else strange_value()
    elif kind in ("stick", "axis"):
        value = {rng.choice(["Horizontal", "Vertical", "CameraX", "CameraY", "Nope"]): strange_number()
                 for _ in range(rng.randint(1, 3))} if good else strange_value()
    elif kind.startswith("pointer"):
        value = [strange_number(), strange_number()] if good else strange_value()
    elif kind == "touch":
        value = {"id": strange_number(), "phase": rng.choice(STRANGE_TEXT), "pos": [strange_number(), strange_number()]} \
            if good else strange_value()
    elif kind == "quit":
        value = True if good else strange_value()
    else:
        value = strange_value()
    item = {"at": at, kind: value}
    if rng.random() < 0.05:
        item[rng.choice(["click", "quit"])] = "extra"
    return item


def script_text():
    events = [event() for _ in range(rng.randint(0, 40))]
    text = json.dumps(events, ensure_ascii=rng.random() < 0.5)
    pick = rng.random()
    if pick < 0.05:
        text = text[: rng.randint(0, len(text))]  # cut short
    elif pick < 0.09:
        cut = rng.randint(0, len(text))
        text = text[:cut] + rng.choice(["\x00", "\xff", "}", "]]", "[" * 100, "1e400", "-", ",,"]) + text[cut:]
    elif pick < 0.11:
        text = "[" * rng.randint(30, 5000) + "]" * rng.randint(0, 5000)
    elif pick < 0.13:
        text = rng.choice(["{}", "null", "42", '"text"', "", "[1,2,3]", '{"at": 1, "quit": true}'])
    return text.encode("utf-8", errors="surrogateescape")


def progress_file(path):
    pick = rng.random()
    if pick < 0.15:
        with open(path, "wb") as out:
            out.write(bytes(rng.getrandbits(8) for _ in range(rng.randint(0, 9000))))
        return
    db = sqlite3.connect(path)
    if pick < 0.25:
        db.execute(rng.choice(["CREATE TABLE prefs(key TEXT, kind TEXT NOT NULL, ival INTEGER, sval TEXT)",
                               "CREATE VIEW v AS SELECT 1", "CREATE TABLE scores(a, b)"]))
    else:
        db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, ival INTEGER, sval TEXT)")
        keys = ["sessioncount", "Rateclick", "coins", "CurrentThemeLevelC", "SelectedDinoG", "UnLckLevels1E",
                "GameModeA", "GameThemeB", "LevelScoreF", "TotalScoreG", "dino1", "dino5", "FreeResume",
                "totalMoney", "NoOfEnergies", "UnLckdLevelsH", "\xff\x80", "rated"]
        for key in rng.sample(keys, rng.randint(0, len(keys))):
            kind = rng.choice(["int", "int", "string", "float", ""])
            ival = rng.choice([0, 1, -1, 5, 15, 16, 999, -7, 2**31 - 1, -2**31, 2**62, None, "lots", 1e300])
            sval = rng.choice(["true", "false", "", None, "\n", "é", "x" * 1000])
            key_bytes = key.encode("utf-8", errors="surrogateescape") if "\xff" not in key else b"\xff\x80"
            db.execute("INSERT OR REPLACE INTO prefs VALUES(CAST(? AS TEXT), ?, ?, ?)", (key_bytes, kind, ival, sval))
    db.commit()
    db.close()


def option_value(name):
    good = {"--scene": ["Startup", "Menu", "Loading", "LurvoGamePlay", "Forest_Final"],
            "--level": [str(v) for v in range(1, 16)], "--dino": [str(v) for v in range(10)],
            "--seconds": ["0", "0.5", "1", "1.5"], "--frames": ["0", "1", "5", "30", "90"],
            "--dt": ["0.0166", "0.02", "0.05", "0.1", "1"], "--seed": ["1", "7", "18446744073709551615"],
            "--ads": ["fill", "nofill", "slow"]}
    bad = ["", "-1", "abc", "nan", "inf", "-inf", "1e400", "99999999999999999999", "0x10", " 5", "5 ", "1.5", "+3",
           "1e-30", "\n", "é", "--headless"]
    if name in good and rng.random() < 0.9:
        return rng.choice(good[name])
    return rng.choice(bad + STRANGE_TEXT[:12])


def command_line():
    args = ["--headless"]
    files = {"script": os.path.join(folder, "script.json"), "prefs": os.path.join(folder, "progress.db"),
             "dump": os.path.join(folder, "dump.json"), "shot": os.path.join(folder, "shot.png")}
    special = ["/dev/zero", "/dev/null", "/dev/full", folder, os.path.join(folder, "missing", "x"),
               os.path.join(folder, "fifo"), ""]
    for name in ["--scene", "--level", "--dino", "--seconds", "--frames", "--dt", "--seed", "--ads"]:
        if rng.random() < 0.35:
            args += [name, option_value(name)]
    if "--frames" not in args and "--seconds" not in args:
        args += ["--frames", str(rng.randint(0, 90))]
    if rng.random() < 0.7:
        if rng.random() < 0.92:
            with open(files["script"], "wb") as out:
                out.write(script_text())
            args += ["--script", files["script"]]
        else:
            args += ["--script", rng.choice(special)]
    pick = rng.random()
    if pick < 0.4:
        args += ["--prefs", ":memory:"]
    elif pick < 0.92:
        if rng.random() < 0.6:
            progress_file(files["prefs"])
        args += ["--prefs", files["prefs"]]
    else:
        args += ["--prefs", rng.choice(special)]
    if rng.random() < 0.6:
        args += ["--dump", files["dump"] if rng.random() < 0.93 else rng.choice(special)]
    if rng.random() < 0.04:
        args += ["--screenshot", files["shot"] if rng.random() < 0.7 else rng.choice(special)]
    if rng.random() < 0.05:
        args.append(rng.choice(["--bogus", "--level", "-x", "extra", "--help"]))
    return args


os.mkfifo(os.path.join(folder, "fifo"))
for arg in command_line():
    sys.stdout.buffer.write(arg.encode("utf-8", errors="surrogateescape") + b"\0")
