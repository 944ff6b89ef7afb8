#!/usr/bin/env python3
"""One step of the crash test: judges a progress file after a kill.

judge_kill.py STATE LOOK DUMP VERIFY_LOG   prints "ok" or "loss: why"; updates STATE.

LOOK is what progress_file.py saw (SQLite's own recovery), DUMP the state dump of a launch of
the game on the file and VERIFY_LOG that launch's stderr. A loss is a file SQLite cannot read
soundly, a launch that refuses the file, a game that sees other values than SQLite, or a value
that went back: the session count never falls and a key once stored is never gone.
"""
import json
import sys

state_path, look_path, dump_path, log_path = sys.argv[1:5]
try:
    state = json.load(open(state_path))
except (OSError, ValueError):
    state = {"sessioncount": 0, "keys": []}
look = json.load(open(look_path))
log = open(log_path, errors="replace").read()
try:
    dump = json.load(open(dump_path))
except (OSError, ValueError):
    dump = None

losses = []
if not look["ok"]:
    losses.append("integrity: " + look["integrity"])
if "cannot use progress file" in log or "cannot write progress file" in log:
    losses.append("the game refused the file: " + log.strip().splitlines()[-1])
if dump is None:
    losses.append("the verifying launch wrote no dump")
elif look["ok"] and dump["prefs"] != look["prefs"]:
    losses.append("the game sees %s, SQLite %s" % (dump["prefs"], look["prefs"]))
prefs = look["prefs"]
if prefs.get("sessioncount", 0) < state["sessioncount"]:
    losses.append("sessioncount went back from %d to %d" % (state["sessioncount"], prefs.get("sessioncount", 0)))
gone = [k for k in state["keys"] if k not in prefs]
if gone:
    losses.append("keys gone: " + ", ".join(gone))

if look["ok"]:
    state = {"sessioncount": max(state["sessioncount"], prefs.get("sessioncount", 0)),
             "keys": sorted(set(state["keys"]) | set(prefs))}
    json.dump(state, open(state_path, "w"))
print("loss: " + "; ".join(losses) if losses else "ok")
