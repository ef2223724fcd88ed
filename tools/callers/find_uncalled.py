#!/usr/bin/env python3
"""Lists the game's functions that nothing calls, and those that only tests and tools call.

It reads the object files of a build (default build/asan; build everything first) with readelf: every
function that a game object (src/, the platform layer src/engine/ excepted) defines, and every relocation of
every object, attributed to the symbol it lies in. A function counts as referenced when another function or
datum refers to it: a call, its address taken for a callback, or a slot of a vtable (so a virtual function is
referenced while its class's vtable exists). The variants of one constructor or destructor count as one, and
the compiler's clones (.isra, .constprop, .part, .cold) count as the function they were cloned from.

What it cannot see:
  - inline functions and templates that no object emits (defined in a header and used nowhere, or inlined
    everywhere): the compiler drops them before there is a symbol;
  - a call inside one translation unit that the optimiser inlined leaves no relocation. So a function that
    no object refers to still counts as called when a game source names it other than to declare or define
    it (and as called from checks when only tests, tools, benchmarks or fuzz targets name it). That errs on
    the side of "called": a function sharing its name with a called one is not listed;
  - functions of the game referenced only through others that are themselves uncalled: run it again after a
    removal.

Usage: python3 tools/callers/find_uncalled.py [build-dir] [--list none|tests|kept|all] [--counts] [--symbols-only]
  --counts   only the counts: functions with no caller; functions called only from tests, tools,
             benchmarks or fuzz targets; functions kept without a caller on purpose (a comment line
             "Kept without a caller: <why>" right above the declaration in the header)
  --list     the functions of one kind, one a line: kind, name, source file
  --symbols-only  the objects' word alone, without the sources' (it overcounts what the optimiser inlined)
"""
import argparse
import collections
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOURCE_DIRS = ("src", "tests", "tools", "bench", "fuzz")
# Names from libraries and the toolchain: not the game's functions.
FOREIGN = re.compile(r"^(?:std::|__gnu_cxx::|__cxxabiv1|fmt::|nlohmann::|testing::|pugi::|CLI::|benchmark::|httplib::|"
                     r"engine::|glm::|typeinfo|vtable|VTT|guard variable|construction vtable|non-virtual thunk|"
                     r"virtual thunk|transaction clone|TLS |__|_GLOBAL__)")
# The comment that marks a function kept without a caller on purpose, with its reason after it.
KEPT = "Kept without a caller:"
CLONE = re.compile(r"^(_Z[^.]*)\..*$")


def kind_of(obj, build):
    """Where an object file belongs: engine, game, or check (tests, tools, benchmarks, fuzz targets)."""
    rel = os.path.relpath(obj, build)
    top = rel.split(os.sep, 1)[0]
    if top == "src":
        return "engine" if rel.startswith(os.path.join("src", "engine") + os.sep) else "game"
    return "check"


def source_of(obj, build):
    """The source file an object was compiled from (build/x/CMakeFiles/t.dir/y.cpp.o -> x/y.cpp)."""
    rel = os.path.relpath(obj, build)
    rel = re.sub(r"CMakeFiles/[^/]+\.dir/", "", rel)
    return rel[:-2] if rel.endswith(".o") else rel


def readelf(obj):
    out = subprocess.run(["readelf", "-SWsrW", obj], capture_output=True, text=True, check=True).stdout
    return obj, out


SECTION = re.compile(r"^\s*\[\s*(\d+)\]\s+(\S+)\s+(\S+)\s+[0-9a-f]+\s+([0-9a-f]+)\s+[0-9a-f]+\s+.*\s(\d+)\s+(\d+)\s+\d+$")
SYMBOL = re.compile(r"^\s*\d+:\s+([0-9a-f]+)\s+(\d+|0x[0-9a-f]+)\s+(\w+)\s+(\w+)\s+\w+\s+(\S+)\s+(\S+)$")
RELA_HEAD = re.compile(r"^Relocation section '([^']+)' at offset 0x([0-9a-f]+)")
RELA = re.compile(r"^([0-9a-f]+)\s+[0-9a-f]+\s+\S+\s+[0-9a-f]+\s+(\S+)")


def parse(obj, out):
    """Defined symbols, and the references as (section index, offset, target symbol)."""
    sections = {}  # file offset of a relocation section -> index of the section it applies to
    symbols = []  # (section index, value, size, type, bind, name)
    refs = []
    rela_target = None
    part = None
    for line in out.splitlines():
        if line.startswith("Section Headers:"):
            part = "sections"
            continue
        if line.startswith("Symbol table"):
            part = "symbols"
            continue
        head = RELA_HEAD.match(line)
        if head:
            part = "rela"
            name, offset = head.group(1), int(head.group(2), 16)
            skip = name.startswith(".rela.debug") or name.startswith(".rela.eh_frame")
            rela_target = None if skip else sections.get(offset)
            continue
        if part == "sections":
            m = SECTION.match(line)
            if m and m.group(3) in ("RELA", "REL"):
                sections[int(m.group(4), 16)] = int(m.group(6))
        elif part == "symbols":
            m = SYMBOL.match(line)
            if m and m.group(5) not in ("UND", "ABS", "COM") and m.group(3) in ("FUNC", "OBJECT"):
                symbols.append((int(m.group(5)), int(m.group(1), 16), int(m.group(2), 0), m.group(3), m.group(4),
                                m.group(6)))
        elif part == "rela" and rela_target is not None:
            m = RELA.match(line)
            if m and m.group(2).startswith("_Z"):
                refs.append((rela_target, int(m.group(1), 16), m.group(2)))
    return symbols, refs


def base(name):
    m = CLONE.match(name)
    return m.group(1) if m else name


def demangle(names):
    names = list(names)
    out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True, check=True).stdout
    # The ABI tags of functions returning a string say nothing of the function.
    return dict(zip(names, (re.sub(r"\[abi:[^\]]*\]", "", line) for line in out.splitlines())))


def short_name(pretty):
    """The function's own name, without its scope and parameters (Foo::Bar(int) const -> Bar)."""
    depth = 0
    cut = len(pretty)
    for i, c in enumerate(pretty):
        if c in "<(":
            if depth == 0 and c == "(":
                cut = i
                break
            depth += 1
        elif c in ">)":
            depth -= 1
    head = pretty[:cut]
    depth = 0
    start = 0
    for i, c in enumerate(head):
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
        elif c == ":" and depth == 0:
            start = i + 1
    name = head[start:]
    return re.sub(r"<.*$", "", name).strip()


def scope_of(pretty):
    """The class or namespace of a function (Foo::Bar(int) const -> Foo); empty for a free function."""
    own = short_name(pretty)
    head = pretty.split("(", 1)[0]
    cut = head.rfind("::" + own)
    return head[:cut] if cut > 0 else ""


def source_kind(path):
    """game for the game's sources (the platform layer's too), check for tests, tools, benchmarks, fuzz targets."""
    return "game" if path.startswith("src" + os.sep) else "check"


def text_uses(names):
    """Where the sources name each of the given functions other than to declare or define it.

    Returns name -> set of kinds (game, check) of the files that do, and the names whose declaration in a
    header follows a line with KEPT (kept on purpose, with the reason on that line). A line of a header that
    declares the name, a definition line (it starts at the left margin) and a comment do not count."""
    uses = collections.defaultdict(set)
    kept = set()
    word = re.compile(r"~?[A-Za-z_][A-Za-z_0-9]*")
    declaration = re.compile(r"^\s*(?:(?:static|virtual|inline|constexpr|explicit|friend|\[\[nodiscard\]\])\s+)*"
                             r"[A-Za-z_][\w:<>,\s*&]*?[\s*&]~?(\w+)\s*\(")
    for top in SOURCE_DIRS:
        for folder, _, files in os.walk(os.path.join(ROOT, top)):
            for f in files:
                if not f.endswith((".h", ".cpp", ".cc", ".inc")):
                    continue
                path = os.path.join(folder, f)
                kind = source_kind(os.path.relpath(path, ROOT))
                with open(path, encoding="utf-8", errors="replace") as text:
                    previous = ""
                    for line in text:
                        # Neither a comment nor a text (a log line naming its function) is a call.
                        code = re.sub(r'"(?:\\.|[^"\\])*"', '""', line).split("//", 1)[0]
                        after = previous
                        previous = line
                        found = [w for w in word.findall(code) if w in names]
                        if not found:
                            continue
                        if not code[:1].isspace() and "(" in code:
                            # A definition, or a free function's declaration: the name before the first
                            # parenthesis is the one defined; a one-line body may call others.
                            head = word.findall(code.split("(", 1)[0])
                            if head and head[-1] in found:
                                found.remove(head[-1])
                        else:
                            m = declaration.match(code)
                            if m and not code.lstrip().startswith("return") and f.endswith(".h"):
                                if m.group(1) in found:
                                    found.remove(m.group(1))
                                    if KEPT in after:
                                        kept.add(m.group(1))
                        for w in found:
                            uses[w].add(kind)
    return uses, kept


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("build", nargs="?", default=os.path.join(ROOT, "build", "asan"))
    ap.add_argument("--list", choices=("none", "tests", "kept", "all"))
    ap.add_argument("--counts", action="store_true")
    ap.add_argument("--symbols-only", action="store_true")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    objects = []
    for folder, _, files in os.walk(build):
        objects += [os.path.join(folder, f) for f in files if f.endswith(".o")]
    if not objects:
        sys.exit(f"find_uncalled: no object files under {build}; build first")

    defined = {}  # base name -> source file of a game object defining it
    emitted = {}  # inline functions that only checks emit: base name -> the first such object's source
    referrers = collections.defaultdict(set)  # base name -> kinds of the objects referring to it
    with ThreadPoolExecutor(max_workers=4) as pool:
        for obj, out in pool.map(readelf, sorted(objects)):
            kind = kind_of(obj, build)
            symbols, refs = parse(obj, out)
            for sec, _, _, typ, bind, name in symbols:
                if typ == "FUNC" and bind in ("GLOBAL", "WEAK") and name.startswith("_Z"):
                    if kind == "game":
                        defined.setdefault(base(name), source_of(obj, build))
                    elif kind == "check" and bind == "WEAK":
                        emitted.setdefault(base(name), source_of(obj, build))
            # Attribute each reference to the symbol it lies in, so that a function calling itself is no caller.
            by_section = collections.defaultdict(list)
            for sec, value, size, _, _, name in symbols:
                by_section[sec].append((value, value + max(size, 1), base(name)))
            for sec, offset, target in refs:
                holder = None
                for lo, hi, name in by_section.get(sec, ()):
                    if lo <= offset < hi:
                        holder = name
                        break
                if holder != base(target):
                    referrers[base(target)].add(kind)

    pretty = demangle(list(defined) + [n for n in emitted if n not in defined])
    # An inline function of a game class that only checks use is emitted only in their objects: it is the
    # game's when its class has a member that a game object defines.
    game_scopes = {scope_of(pretty[n]) for n in defined}
    for name in list(emitted):
        if name in defined:
            continue
        scope = scope_of(pretty[name])
        own = short_name(pretty[name])
        # A template's name starts with its return type; a library's template is not the game's, and a
        # constructor or destructor that only a check emits is the compiler's, not one the game wrote.
        unscoped = re.split(r"\s(?![^<]*>)", scope)[-1]
        if FOREIGN.match(unscoped + "::") or own.lstrip("~") == re.sub(r"<.*$", "", unscoped.split("::")[-1]):
            continue
        if scope and scope in game_scopes:
            defined[name] = "inline, used in " + emitted[name]
    # Group constructor and destructor variants (and overload sets never: the parameters stay in the name).
    groups = collections.defaultdict(set)
    for name in defined:
        text = pretty[name]
        if not FOREIGN.match(text):
            groups[text].add(name)
    # An optimised build inlines calls inside one translation unit: a function that no object refers to
    # still has a caller when the game's sources call it by name.
    candidates = {}
    for text, names in groups.items():
        kinds = set().union(*(referrers.get(n, set()) for n in names))
        if not kinds & {"game", "engine"}:
            candidates[text] = kinds
    uses, kept = ({}, set()) if args.symbols_only else text_uses({short_name(text) for text in candidates})
    found = {"none": [], "tests": [], "kept": []}
    for text, kinds in sorted(candidates.items()):
        named = uses.get(short_name(text), set())
        if "game" in named:
            continue
        which = "tests" if kinds or named else "kept" if short_name(text) in kept else "none"
        found[which].append((text, defined[next(iter(groups[text]))]))
    if args.counts or not args.list:
        print(f"functions with no caller: {len(found['none'])}")
        print(f"functions called only from tests, tools, benchmarks or fuzz targets: {len(found['tests'])}")
        print(f"functions kept without a caller on purpose (\"{KEPT}\" above the declaration): {len(found['kept'])}")
    if args.list:
        for which in ("none", "tests", "kept"):
            if args.list in (which, "all"):
                for text, src in found[which]:
                    print(f"{which}\t{text}\t{src}")


if __name__ == "__main__":
    main()
