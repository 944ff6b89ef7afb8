#!/usr/bin/env python3
"""Writes the input script of scripts/soak: soak_script.py SECONDS > script.json

A busy level played for SECONDS of game time: the briefing closed, the dinosaur running in
changing circles through the city, jumping now and then, and every 45 s the level restarted
through the pause page (or, after a failure, through its "try again" button), so the run keeps
smashing, scoring, spawning and loading scenes the whole time.
"""
import json
import random
import sys

seconds = float(sys.argv[1])
rng = random.Random(7)
events = []
start = 0.0
while start < seconds:
    events += [{"at": start + 1.0, "click": "HelpcloseBtn"}, {"at": start + 2.0, "click": "MissionContinue"}]
    t = start + 2.5
    while t < start + 44:
        events.append({"at": round(t, 2), "stick": {"Vertical": 1.0, "Horizontal": round(rng.uniform(-0.8, 0.8), 2)}})
        if rng.random() < 0.3:
            events += [{"at": round(t + 0.2, 2), "button_down": "Jump"}, {"at": round(t + 0.4, 2), "button_up": "Jump"}]
        t += rng.uniform(1.0, 3.0)
    events += [{"at": start + 44.0, "stick": {"Vertical": 0, "Horizontal": 0}},
               {"at": start + 44.2, "click": "Retrylevel"},
               {"at": start + 44.4, "click": "ClosePopupBtn"},
               {"at": start + 44.6, "click": "PauseBtn"},
               {"at": start + 44.8, "click": "RestartBtn"}]
    start += 45.0
json.dump(events, sys.stdout)
