"""The widget tables' reader and writer, which every screen generator in this folder imports.

A table lists a screen's widgets one a line, children indented two spaces under their parent:
    Name  kind  [x y]  [key=value ...]  [flag ...]
parse() reads the lines into a tree of nodes; a generator passes its own `widget(name, kind, x, y, options,
flags)` (make_home_screens.widget, or one built over it), which turns one line into one node. tween= may stand
more than once on a line and is handed on as a list. write() writes each table of a generator to
content/<path>.json: version 1 and the root, its buttons tinted (tint_buttons), indented one space, the numbers
of one list on one line so that a position or a colour reads as one value, and a closing newline.
"""
import json
import os
import re

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")

# The kinds after which a capitalised second word belongs to the name (for names such as "Scroll View").
KINDS = ("panel", "node", "sprite", "texture", "label", "box")


def parse(text, widget, spaced_names=False):
    """The tree of `text`'s lines, each node made by `widget`; with spaced_names, a name may hold one space
    when its second word is capitalised and a kind follows it."""
    root, stack = None, []
    for line in text.strip("\n").splitlines():
        if not line.strip():
            continue
        indent = (len(line) - len(line.lstrip())) // 2
        words = line.split()
        if spaced_names and len(words) > 2 and words[1][:1].isupper() and words[2] in KINDS:
            words = [words[0] + " " + words[1]] + words[2:]
        name, kind = words[0], words[1]
        rest = words[2:]
        x = y = 0
        if len(rest) >= 2 and rest[0].lstrip("-").isdigit() and rest[1].lstrip("-").isdigit():
            x, y = int(rest[0]), int(rest[1])
            rest = rest[2:]
        options, flags = {"tween": []}, set()
        for word in rest:
            if "=" in word:
                key, value = word.split("=", 1)
                if key == "tween":
                    options["tween"].append(value)
                else:
                    options[key] = value
            else:
                flags.add(word)
        node = widget(name, kind, x, y, options, flags)
        while len(stack) > indent:
            stack.pop()
        if stack:
            stack[-1].setdefault("children", []).append(node)
        else:
            root = node
        stack.append(node)
    return root


def luminance(rgb):
    """The relative luminance of a colour of 0-1 sRGB channels."""
    def linear(v):
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast_with_white(rgb):
    return 1.05 / (luminance(rgb) + 0.05)


def mix(a, b, t):
    return [x + (y - x) * t for x, y in zip(a, b)]


def tint_button(comps):
    """A button over a coloured sprite keeps its colour under the mouse (a little brighter) and darkens while
    held, instead of the toolkit's fixed beige tints, which wash a dark card or a green button out."""
    button = next((c for c in comps if c["type"] == "UIButton"), None)
    sprite = next((c for c in comps if c["type"] == "UISprite" and "color" in c["properties"]), None)
    if not button or not sprite:
        return
    r, g, b, a = sprite["properties"]["color"]
    props = button.setdefault("properties", {})
    hover = [min(1.0, v * 1.15 + 0.03) for v in (r, g, b)]
    # A button dark enough for white captions stays so under the mouse: it brightens only as far as white
    # still reads on it. The flat colour keeps 5:1, so that the letters' soft edges still read at 4.5:1.
    base = (r, g, b)
    if contrast_with_white(base) >= 4.5:
        least = min(5.0, contrast_with_white(base))
        step = 1.0
        while step > 0 and contrast_with_white(mix(base, hover, step)) < least:
            step = round(step - 0.05, 2)
        hover = mix(base, hover, max(step, 0.0))
    props["hover"] = [round(v, 3) for v in hover] + [a]
    props["pressed"] = [round(v * 0.75, 3) for v in (r, g, b)] + [a]


def tint_buttons(node):
    tint_button(node.get("components", []))
    for child in node.get("children", []):
        tint_buttons(child)
    return node


def dump(root):
    """The screen file's text of the tree under `root`."""
    text = json.dumps({"version": 1, "root": tint_buttons(root)}, indent=1, ensure_ascii=False)
    text = re.sub(r"\[\s+([-0-9.,\s]+?)\s+\]", lambda m: "[" + " ".join(m.group(1).split()) + "]", text)
    return text + "\n"


def write(screens, build):
    """Writes each table of `screens` (path under content/ without ".json" -> table) with `build(table)`
    making its tree."""
    for path, table in screens.items():
        out = os.path.join(ROOT, path + ".json")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w", encoding="utf-8", newline="\n") as f:
            f.write(dump(build(table)))
