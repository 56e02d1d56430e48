#!/usr/bin/env python3
"""Writes the game's content: every file under content/ except content/scripts/ (see tools/gen/
and docs/game-content.md). Run from anywhere: python3 tools/gen_content.py [--check] [--list]
[--out DIR]. The outputs are committed; CI reruns this and fails on any difference."""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from tools.gen.__main__ import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main())
