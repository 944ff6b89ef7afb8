#!/usr/bin/env python3
"""Looks at a progress file the way SQLite recovers it, without touching it.

progress_file.py FILE            prints {"ok": bool, "integrity": str, "prefs": {...}} as JSON
progress_file.py --main-only FILE   the same for the main file alone (its WAL ignored)

The file and its WAL are copied to a private folder first, so the player's file, its -wal and
-shm stay exactly as they are.
"""
import json
import os
import shutil
import sqlite3
import sys
import tempfile


def look(path, main_only):
    if not os.path.exists(path):
        return {"ok": True, "integrity": "no file yet", "prefs": {}}
    with tempfile.TemporaryDirectory(prefix="stomp-look-") as folder:
        copy = os.path.join(folder, "progress.db")
        shutil.copyfile(path, copy)
        if not main_only:
            for suffix in ("-wal", "-journal"):
                if os.path.exists(path + suffix):
                    shutil.copyfile(path + suffix, copy + suffix)
        try:
            db = sqlite3.connect(copy)
            db.text_factory = lambda raw: raw.decode(errors="replace")
            integrity = "; ".join(row[0] for row in db.execute("PRAGMA integrity_check"))
            prefs = {}
            if integrity == "ok":
                tables = [r[0] for r in db.execute("SELECT name FROM sqlite_schema WHERE type='table'")]
                if "prefs" in tables:
                    for key, kind, ival, sval in db.execute("SELECT key, kind, ival, sval FROM prefs"):
                        prefs[key] = ival if kind == "int" else sval
            db.close()
        except sqlite3.DatabaseError as error:
            integrity = str(error)
            prefs = {}
    return {"ok": integrity == "ok", "integrity": integrity, "prefs": prefs}


if __name__ == "__main__":
    main_only = "--main-only" in sys.argv
    path = [a for a in sys.argv[1:] if not a.startswith("--")][0]
    print(json.dumps(look(path, main_only)))
