"""Runs the generator: python3 -m tools.gen (or python3 tools/gen_content.py) [--check] [--list]
[--out DIR]."""
import argparse
import importlib
import os
import pkgutil
import sys

from . import core

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content"))


def modules():
    """Every module of the package except core, imported, in name order."""
    here = os.path.dirname(os.path.abspath(__file__))
    names = sorted(m.name for m in pkgutil.iter_modules([here]) if m.name not in ("core", "__main__"))
    return [(n, importlib.import_module(f"{__package__}.{n}")) for n in names]


def build():
    """Registers every file; returns {path: text}."""
    core.reset()
    for name, module in modules():
        if hasattr(module, "generate"):
            core.writing_for(name)
            module.generate()
    core.validate()
    return {path: core.render(path) for path in core.outputs()}


def existing(root):
    """Generated-file candidates now under `root`: every file outside the hand-written folders."""
    found = []
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel == "." :
            dirs[:] = [d for d in dirs if d not in core.HAND_WRITTEN]
        for f in files:
            found.append(os.path.normpath(os.path.join(rel, f)).replace(os.sep, "/"))
    return sorted(found)


def differences(files, root):
    """(changed or missing, stale) paths of `files` against the folder `root`."""
    changed = []
    for path, text in files.items():
        full = os.path.join(root, path)
        try:
            with open(full, encoding="utf-8", newline="") as f:
                same = f.read() == text
        except OSError:
            same = False
        if not same:
            changed.append(path)
    stale = [p for p in existing(root) if p not in files] if os.path.isdir(root) else []
    return changed, stale


def write(files, root):
    changed, stale = differences(files, root)
    for path in changed:
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        tmp = full + ".tmp"
        with open(tmp, "w", encoding="utf-8", newline="") as f:
            f.write(files[path])
        os.replace(tmp, full)
    for path in stale:
        os.remove(os.path.join(root, path))
    for folder, dirs, files_here in os.walk(root, topdown=False):
        if folder != root and not dirs and not files_here and not os.listdir(folder):
            os.rmdir(folder)
    return changed, stale


def main(argv=None):
    parser = argparse.ArgumentParser(prog="gen_content.py", description="Writes every generated file under content/.")
    parser.add_argument("--out", default=CONTENT, help="the content folder to write (default: the tree's content/)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; list the files that differ from what the generator writes, exit 1 if any")
    parser.add_argument("--list", action="store_true", help="list the files the generator writes")
    args = parser.parse_args(argv)
    files = build()
    if args.list:
        for path in files:
            print(path)
        return 0
    if args.check:
        changed, stale = differences(files, args.out)
        for path in changed:
            print(f"gen_content: {os.path.join(args.out, path)}: not what the generator writes", file=sys.stderr)
        for path in stale:
            print(f"gen_content: {os.path.join(args.out, path)}: not written by the generator", file=sys.stderr)
        if changed or stale:
            print(f"gen_content: {len(changed) + len(stale)} file(s) differ: run python3 tools/gen_content.py",
                  file=sys.stderr)
            return 1
        print(f"gen_content: {len(files)} files as generated")
        return 0
    changed, stale = write(files, args.out)
    print(f"gen_content: {len(files)} files, {len(changed)} written, {len(stale)} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
