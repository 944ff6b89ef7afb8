#!/usr/bin/env python3
"""One fuzz case's verdict: judge_fuzz.py STATUS FOLDER -> "ok ...", "crash ...", "hang ...",
"sanitizer ..." or "broken ..."."""
import json
import os
import sys

status, folder = int(sys.argv[1]), sys.argv[2]
err = open(os.path.join(folder, "err.txt"), "rb").read().decode(errors="replace")
lines = [line for line in err.splitlines() if line.strip()]

if "Sanitizer" in err or "runtime error:" in err:
    first = next((l for l in lines if "Sanitizer" in l or "runtime error:" in l), "")
    print("sanitizer " + first[:200])
elif status in (124, 137):
    print("hang (no exit within the wall-clock limit)")
elif status == 128 + 24:  # SIGXCPU
    print("hang (spinning: no exit within the CPU-time limit)")
elif status >= 128 or status == 1 and "terminate called" in err:
    print("crash status %d: %s" % (status, (lines[-1] if lines else "")[:200]))
elif status not in (0, 2):
    print("broken exit status %d" % status)
elif status == 2:
    refusals = [l for l in lines if l.startswith("stomp: ")]
    if len(refusals) != 1:
        print("broken: %d refusal lines for status 2" % len(refusals))
    else:
        print("ok refused: " + refusals[0][:120])
else:
    args = open(os.path.join(folder, "args"), "rb").read().split(b"\0")
    dump = os.path.join(folder, "dump.json")
    asked = b"--dump" in args and args.index(b"--dump") + 1 < len(args) and \
        args[args.index(b"--dump") + 1] == dump.encode() and b"--help" not in args
    problem = ""
    if asked and not os.path.isfile(dump):
        problem = "no dump written"
    elif os.path.isfile(dump) and os.path.getsize(dump) > 0:
        try:
            with open(dump, "rb") as f:
                json.loads(f.read().decode("utf-8"))
        except (ValueError, UnicodeDecodeError) as error:
            problem = "the dump is not valid JSON: %s" % error
    print(("broken: " + problem) if problem else "ok")
