"""The generator's shared pieces: the compact JSON writer, object and component helpers, layer
and clip helpers, and the registry of output files.

Every family module builds plain Python values (dicts, lists, numbers, strings) with the helpers
below and hands each file to `output(path, data)`; nothing else writes under content/. The writer
gives one object per line at the level of placed objects and components (small values inline),
keys in the order they were built, and the same bytes on every run."""
import json
import os

# Lines of the compact form stay within WIDTH where a value can be broken up; a component, or an
# object without children, stays on one line up to LEAF_WIDTH.
WIDTH = 110
LEAF_WIDTH = 160

GENERATOR = "tools/gen_content.py"

# ---- the compact writer ----------------------------------------------------------------------


def _inline(value):
    return json.dumps(value, ensure_ascii=True, separators=(", ", ": "), allow_nan=False)


def _packable(value):
    """Scalars, lists of scalars and one-key objects ({"ref": ...}) share lines when a list or an
    object is broken up; everything else gets a line of its own."""
    if not isinstance(value, (dict, list)):
        return True
    if isinstance(value, list):
        return all(not isinstance(v, (dict, list)) or (isinstance(v, list) and _packable(v)) for v in value)
    return len(value) <= 1 and all(not isinstance(v, (dict, list)) for v in value.values())


def _leaf(value):
    """Components, objects without children and lists of them: one line up to LEAF_WIDTH."""
    if isinstance(value, list):
        return bool(value) and all(_leaf(v) for v in value)
    return isinstance(value, dict) and ("type" in value or (("name" in value or "instance" in value)
                                                            and "children" not in value and "at" not in value))


def _emit(value, indent, prefix, suffix, out):
    """Appends the lines of `prefix` + value + `suffix` at `indent` to `out`. The overrides of an
    instance ("set") keep one key a line."""
    text = prefix + _inline(value) + suffix
    empty = not isinstance(value, (dict, list)) or not value
    if empty or len(indent) + len(text) <= (LEAF_WIDTH if _leaf(value) else WIDTH):
        out.append(indent + text)
        return
    inner = indent + " "
    if isinstance(value, dict):
        items = [(_inline(k) + ": ", v) for k, v in value.items()]
        opener, closer = "{", "}"
    else:
        items = [("", v) for v in value]
        opener, closer = "[", "]"
    lines = []
    line = ""
    for i, (key, v) in enumerate(items):
        comma = "," if i + 1 < len(items) else ""
        piece = key + _inline(v)
        if _packable(v) and prefix != '"set": ' and len(inner) + len(piece) + 1 <= WIDTH:
            if line and len(inner) + len(line) + 1 + len(piece) + 1 <= WIDTH:
                line += " " + piece + comma
            else:
                if line:
                    lines.append(inner + line)
                line = piece + comma
            continue
        if line:
            lines.append(inner + line)
            line = ""
        _emit(v, inner, key, comma, lines)
    if line:
        lines.append(inner + line)
    if opener == "{" and not prefix:
        # An object in a list opens on its first line and closes on its last: "{" takes the place
        # of one level of indentation.
        lines[0] = indent + "{" + lines[0][len(inner):]
        lines[-1] += "}" + suffix
        out.extend(lines)
        return
    out.append(indent + prefix + opener)
    out.extend(lines)
    out.append(indent + closer + suffix)


def dumps(data, header=None):
    """The compact text of one content file: an optional comment header, the top-level keys one
    by one, each list under them one entry per line, and a final newline."""
    if not isinstance(data, dict):
        raise TypeError("a content file is a JSON object")
    out = []
    if header:
        out.extend("// " + line if line else "//" for line in header.splitlines())
    out.append("{")
    keys = list(data)
    for i, key in enumerate(keys):
        comma = "," if i + 1 < len(keys) else ""
        value = data[key]
        if isinstance(value, list) and value:
            out.append(" " + _inline(key) + ": [")
            for j, v in enumerate(value):
                _emit(v, "  ", "", "," if j + 1 < len(value) else "", out)
            out.append(" ]" + comma)
        else:
            _emit(value, " ", _inline(key) + ": ", comma, out)
    out.append("}")
    return "\n".join(out) + "\n"


def loads(text):
    """Reads a generated file back (the header comment lines are skipped)."""
    return json.loads("\n".join(line for line in text.splitlines() if not line.startswith("//")))


# ---- the file registry -----------------------------------------------------------------------

_outputs = {}  # path under content/ -> (data, about, module)

# Under content/, these folders hold hand-written files that the generator leaves alone.
HAND_WRITTEN = ("scripts",)


def output(path, data, about=None):
    """Registers one generated file, `path` relative to content/ ("levels/level-001.json").
    `about` is a line or two for its header saying what the file holds."""
    if path in _outputs:
        raise ValueError(f"{path}: written twice")
    if os.path.isabs(path) or ".." in path.split("/") or not path.endswith(".json"):
        raise ValueError(f"{path}: expected a relative path of a .json file under content/")
    if path.split("/")[0] in HAND_WRITTEN:
        raise ValueError(f"{path}: content/{path.split('/')[0]}/ is written by hand")
    _outputs[path] = (data, about, _current[0])


def outputs():
    """Every registered path, sorted (the order the loader reads them in)."""
    return sorted(_outputs)


def render(path):
    """The text of one registered file, with its header."""
    data, about, module = _outputs[path]
    header = f"Generated by {GENERATOR} (tools/gen/{module}.py); do not edit: change the generator and rerun it."
    if about:
        header += "\n" + about
    return dumps(data, header)


# The module whose files are being registered (the header names it).
_current = ["core"]


def writing_for(module):
    _current[0] = module


def validate():
    """Checks across files, once every module has registered its own."""
    for path, (data, _, _) in _outputs.items():
        check_layers(path, data)
    check_masks()


# ---- objects and components ------------------------------------------------------------------


def obj(name, components=(), children=(), **keys):
    """A plain object: name, then the given keys (tag, layer, active, position ...), components,
    children."""
    o = {"name": name}
    o.update(keys)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def instance(template, position=None, name=None, set=None, at=None, components=(), children=(), **keys):
    """A copy of `template` with a few things changed: `set` maps "[child/path/]Component.field"
    to a value; `at` maps a child path to changes of that object (its pose, tag, layer, active,
    and "components" and "children" added to it)."""
    o = {"instance": template}
    if name is not None:
        o["name"] = name
    o.update(keys)
    if position is not None:
        o["position"] = list(position)
    if set:
        o["set"] = dict(set)
    if at:
        o["at"] = dict(at)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def ref(path=""):
    """A reference into the template that holds it ("" is its root)."""
    return {"ref": path}


def template(name):
    return {"template": name}


def shape(size, color, order=0, shape_kind="Box"):
    return {"type": "ShapeRenderer", "shape": shape_kind, "size": size, "color": color, "sortingOrder": order}


def binding(component, op, target=None, arg=None):
    b = {"component": component, "op": op}
    if target is not None:
        b["target"] = ref(target) if isinstance(target, str) else target
    if arg is not None:
        b["arg"] = arg
    return b


# The game's UI category: every screen is shown and hidden in it.
UI_CATEGORY = "VQG"


def ui(name, components=(), children=(), hide_after=None, **keys):
    """A screen: a hidden UI element of the game's category."""
    comps = [{"type": "UIElement", "elementName": name, "category": UI_CATEGORY}] + list(components)
    if hide_after is not None:
        # A passing screen (loading cover, flash, banner) takes itself down again.
        comps.append({"type": "PlayableDirector", "playOnAwake": True, "duration": hide_after, "wrap": "None",
                      "signals": [{"time": hide_after, "binding": {"component": "UIElement", "op": "Hide"}}]})
    return obj(name, comps, children, active=False, layer="UI", **keys)


def text(name, value, position=(0, 0), size=32):
    return obj(name, [{"type": "Text", "text": value, "fontSize": size}], position=list(position), layer="UI")


# ---- layers ----------------------------------------------------------------------------------

# The engine's own layer; content declares the rest (layers(...) below), numbered in the order the
# loader reads the files that declare them.
_declared = ["Default"]
_masks_used = []


def layers(add, ignore=()):
    """The "layers" entry of a file declaring `add` (and pairs that do not collide)."""
    for name in add:
        if name not in _declared:
            _declared.append(name)
    entry = {"add": list(add)}
    if ignore:
        entry["ignore"] = [list(p) for p in ignore]
    return entry


def mask(*names):
    """A layer mask: the names of its layers (checked against the declared layers)."""
    _masks_used.extend(names)
    return list(names)


def check_layers(path, data):
    """Every object layer and ignore pair a file names must be declared by some module."""
    def walk(o):
        if isinstance(o, dict):
            if ("name" in o or "instance" in o) and isinstance(o.get("layer"), str):
                need(o["layer"])
            for v in o.values():
                walk(v)
        elif isinstance(o, list):
            for v in o:
                walk(v)

    def need(name):
        if name not in _declared:
            raise ValueError(f"{path}: layer '{name}' is not declared (core.layers)")

    for pair in data.get("layers", {}).get("ignore", []):
        for name in pair:
            need(name)
    walk(data.get("templates", []))
    walk(data.get("scenes", []))


def check_masks():
    for name in _masks_used:
        if name not in _declared:
            raise ValueError(f"layer mask names '{name}', which no module declares (core.layers)")


# ---- clips -----------------------------------------------------------------------------------


def clip(name, voice, frequency, length, volume=None):
    """A synthesised sound clip; fields left out take the loader's defaults."""
    c = {"name": name, "voice": voice, "frequency": frequency, "length": length}
    if volume is not None:
        c["volume"] = volume
    return c


def reset():
    """Forgets every registered file and declared layer (a fresh run of the generator)."""
    _outputs.clear()
    _masks_used.clear()
    del _declared[1:]
