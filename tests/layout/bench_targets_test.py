"""The Release configuration has the `benchmarks` target scripts/bench.sh builds, and every benchmark program
bench/ declares is one of its parts.

The sanitizer build the tests run in makes no benchmark programs, so only a Release configuration shows a
program or the target missing. Configuring is a few seconds and nothing is built: the folder is made in the
test build's own folder and removed afterwards.

    bench_targets_test.py SOURCE_DIR WORK_DIR CMAKE NINJA [CMAKE_ARGUMENTS...]
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import unittest

SOURCE, WORK, CMAKE, NINJA = sys.argv[1:5]
EXTRA = sys.argv[5:]

# tr_bench(NAME <name> ...): a name may be made from the folder's *_bench.cpp stems (${stem}).
BENCH_NAME = re.compile(r"tr_bench\(\s*NAME\s+([A-Za-z0-9_${}]+)")


def declared_programs():
    """Every benchmark program bench/ declares, by target name."""
    names = set()
    for lists in sorted(glob.glob(os.path.join(SOURCE, "bench", "**", "CMakeLists.txt"), recursive=True)):
        folder = os.path.dirname(lists)
        with open(lists, encoding="utf-8") as f:
            text = f.read()
        for name in BENCH_NAME.findall(text):
            if "${stem}" in name:
                for source in sorted(glob.glob(os.path.join(folder, "*_bench.cpp"))):
                    stem = os.path.splitext(os.path.basename(source))[0]
                    names.add(name.replace("${stem}", stem))
            elif "$" in name:
                raise AssertionError(f"{lists}: cannot read the benchmark name {name}")
            else:
                names.add(name)
    return names


class ReleaseBenchTargetsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.build = os.path.join(WORK, "bench-targets-check")
        shutil.rmtree(cls.build, ignore_errors=True)
        configure = subprocess.run(
            [CMAKE, "-S", SOURCE, "-B", cls.build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release", *EXTRA],
            capture_output=True, text=True)
        if configure.returncode != 0:
            raise AssertionError("configuring Release failed:\n" + configure.stdout + configure.stderr)
        targets = subprocess.run([NINJA, "-C", cls.build, "-t", "targets", "all"],
                                 capture_output=True, text=True, check=True).stdout
        cls.targets = {line.split(":", 1)[0] for line in targets.splitlines() if ":" in line}
        cls.benchmarks_builds = set()
        if "benchmarks" in cls.targets:
            cls.benchmarks_builds = {os.path.basename(p) for p in cls.built_by("benchmarks")}

    @classmethod
    def built_by(cls, target):
        """The files a phony target builds, through the phony targets it names (`ninja -t query`)."""
        files, seen, pending = set(), set(), [target]
        while pending:
            name = pending.pop()
            if name in seen:
                continue
            seen.add(name)
            query = subprocess.run([NINJA, "-C", cls.build, "-t", "query", name],
                                   capture_output=True, text=True, check=True).stdout.splitlines()
            if not any(line.strip() == "input: phony" for line in query):
                files.add(name)
                continue
            inputs = False
            for line in query:
                if line.strip() == "input: phony":
                    inputs = True
                elif line.startswith("  ") and not line.startswith("    "):
                    inputs = False
                elif inputs and line.startswith("    "):
                    pending.append(line.strip().lstrip("| "))
        return files

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.build, ignore_errors=True)

    def test_the_benchmarks_target_is_there(self):
        self.assertTrue("benchmarks" in self.targets,
                      "the Release configuration has no `benchmarks` target (bench/CMakeLists.txt), "
                      "which scripts/bench.sh builds")

    def test_every_benchmark_program_is_configured_and_built_by_the_target(self):
        programs = declared_programs()
        self.assertTrue(programs, "no tr_bench(NAME ...) found under bench/")
        for name in sorted(programs):
            with self.subTest(program=name):
                self.assertTrue(name in self.targets, f"{name} is declared in bench/ but not configured on Release")
                self.assertTrue(name in self.benchmarks_builds, f"`benchmarks` does not build {name}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
