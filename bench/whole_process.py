#!/usr/bin/env python3
"""Whole-process figures: the command-line search and its suggestions, each
a fresh process as a reader starts it, against ripgrep counting the same word
in the same file; and the window's start until its data is loaded and its
statistics line painted, against a bare Qt window painted (offscreen). The
programs run interleaved, round after round, so that a busy machine slows
them alike; the figures are medians and their ratios.

The searches run warm, as an installed program does: with the cache built
beside the data file, and an empty cache folder of their own. A cold search
has neither (a copy of the program alone in a folder, its cache folder
emptied before every run): it reads the XML and writes the cache. The growth
runs on 1, 4 and 16 times the data, cold and then warm from the cache the
cold run wrote.

Usage: whole_process.py BIN_FOLDER [ROUNDS]
BIN_FOLDER holds tavrilo-search and quran-uthmani-id.xml beside it; the
window's timing program is looked for in BIN_FOLDER/../bench."""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

WORDS = [("Indonesia", "rahmat"), ("Arab", "الله")]


def run_once(command, folder, cache_home, empty_cache=False):
    """Seconds from the start of `command` to its end, or to the moment it
    names on its output (the window's timing program does). `cache_home` is
    its XDG_CACHE_HOME, emptied first when `empty_cache`."""
    if empty_cache:
        shutil.rmtree(cache_home, ignore_errors=True)
        os.makedirs(cache_home)
    launch = time.monotonic_ns()
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", TAVRILO_LAUNCH_NS=str(launch),
                       XDG_CACHE_HOME=cache_home)
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          check=False, cwd=folder, env=environment)
    ended = time.monotonic_ns()
    if command[-1] in ("bare", "window"):
        try:
            return float(done.stdout.decode().strip()) / 1000
        except ValueError:
            pass
    return (ended - launch) / 1e9


def scaled_copy(data, times, folder):
    """The data file with its suras written `times` times over, each copy
    numbered after the one before, so that the loader takes them all."""
    with open(data, encoding="utf-8") as source:
        text = source.read()
    start = text.index("<quran>") + len("<quran>")
    end = text.rindex("</quran>")
    body = text[start:end]
    suras = len(re.findall(r"<sura ", body))
    pieces = [text[:start]]
    for copy in range(times):
        pieces.append(re.sub(r'<sura index="(\d+)"',
                             lambda m: f'<sura index="{int(m.group(1)) + suras * copy}"', body))
    pieces.append(text[end:])
    path = os.path.join(folder, f"data-x{times}.xml")
    with open(path, "w", encoding="utf-8") as out:
        out.write("".join(pieces))
    return path


def growth(search, cold_search, data, folder, scratch, rounds):
    """The search (cold, then warm from its own cache), its suggestions and
    ripgrep on 1, 4 and 16 times the data."""
    rg = shutil.which("rg")
    word = WORDS[0][1]
    files = {times: data if times == 1 else scaled_copy(data, times, scratch)
             for times in (1, 4, 16)}
    warm_home = os.path.join(scratch, "growth-cache")
    cold_home = os.path.join(scratch, "growth-cold")
    commands = {}
    for times, path in files.items():
        commands[("cold", times)] = ([cold_search, "--data", path, word], cold_home, True,
                                     os.path.dirname(cold_search))
        commands[("search", times)] = ([search, "--data", path, word], warm_home, False)
        commands[("suggest", times)] = ([search, "--data", path, "--suggest", word], warm_home,
                                        False)
        if rg:
            commands[("rg", times)] = ([rg, "--count-matches", word, path], warm_home, False)
    for command, home, empty, *cwd in commands.values():  # writes the warm caches
        run_once(command, cwd[0] if cwd else folder, home, empty)
    times_of = {name: [] for name in commands}
    for _ in range(rounds):
        for name, (command, home, empty, *cwd) in commands.items():
            times_of[name].append(run_once(command, cwd[0] if cwd else folder, home, empty))
    print(f"Growth with the data ({rounds} interleaved rounds, medians, ms):")
    print(f"  {'':<10}{'1x':>9}{'4x':>9}{'16x':>9}")
    for program in ("cold", "search", "suggest", "rg"):
        if (program, 1) not in times_of:
            continue
        row = [statistics.median(times_of[(program, times)]) * 1000 for times in (1, 4, 16)]
        print(f"  {program:<10}" + "".join(f"{value:9.1f}" for value in row))
    sizes = [os.path.getsize(os.path.join(warm_home, "tavrilo-id", name))
             for name in os.listdir(os.path.join(warm_home, "tavrilo-id"))]
    print(f"  caches written: {len(sizes)}, "
          + ", ".join(f"{size / 1e6:.1f} MB" for size in sorted(sizes)))


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    search = os.path.join(folder, "tavrilo-search")
    data = os.path.join(folder, "quran-uthmani-id.xml")
    if not (os.path.exists(search) and os.path.exists(data)):
        print(f"whole_process: {search} or {data} is missing; nothing measured")
        return 0
    rg = shutil.which("rg")
    scratch = tempfile.mkdtemp(prefix="tavrilo-bench-")
    try:
        return measure(folder, search, data, rg, rounds, scratch)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def measure(folder, search, data, rg, rounds, scratch):
    # A copy of the program with no prebuilt cache beside it, for cold runs.
    cold_search = os.path.join(scratch, "cold", "tavrilo-search")
    os.makedirs(os.path.dirname(cold_search))
    shutil.copy2(search, cold_search)
    warm_home = os.path.join(scratch, "warm-cache")
    cold_home = os.path.join(scratch, "cold-cache")
    os.makedirs(warm_home)

    commands = {}
    for side, word in WORDS:
        commands[f"search {side}"] = ([search, "--data", data, word], warm_home, False)
        if rg:
            commands[f"rg {side}"] = ([rg, "--count-matches", word, data], warm_home, False)
    # Run in its own folder too: the working directory is one of the places
    # the prebuilt cache is looked for.
    cold_folder = os.path.dirname(cold_search)
    commands["search cold"] = ([cold_search, "--data", data, WORDS[0][1]], cold_home, True,
                               cold_folder)
    commands["suggest"] = ([search, "--data", data, "--suggest", WORDS[0][1]], warm_home, False)
    startup = os.path.join(folder, "..", "bench", "tavrilo-bench-startup")
    if os.path.exists(startup):
        commands["bare Qt window"] = ([startup, "bare"], warm_home, False)
        commands["window ready"] = ([startup, "window"], warm_home, False)

    times = {name: [] for name in commands}
    for name, (command, home, empty, *cwd) in commands.items():  # warm the page cache first
        run_once(command, cwd[0] if cwd else folder, home, empty)
    for _ in range(rounds):
        for name, (command, home, empty, *cwd) in commands.items():
            times[name].append(run_once(command, cwd[0] if cwd else folder, home, empty))
    if os.listdir(warm_home):
        print("whole_process: the warm runs wrote a cache: the prebuilt one was not used")

    median = {name: statistics.median(values) * 1000 for name, values in times.items()}
    print(f"Whole processes, {rounds} interleaved rounds, medians:")
    for name, value in median.items():
        print(f"  {name:<20} {value:8.1f} ms")
    prebuilt = os.path.join(folder, "quran-uthmani-id.cache")
    if os.path.exists(prebuilt):
        print(f"  (prebuilt cache: {os.path.getsize(prebuilt) / 1e6:.1f} MB)")
    print("Ratios:")
    for side, word in WORDS:
        if rg:
            ratio = median[f"search {side}"] / median[f"rg {side}"]
            print(f"  search/rg {side:<10} {ratio:6.2f}x  ({word})")
    if not rg:
        print("  (rg is not installed: `bash tools/setup.sh bench` installs it)")
    ratio = median["search cold"] / median[f"search {WORDS[0][0]}"]
    print(f"  cold/warm search     {ratio:6.2f}x  ({WORDS[0][1]})")
    ratio = median["suggest"] / median[f"search {WORDS[0][0]}"]
    print(f"  suggest/search       {ratio:6.2f}x  ({WORDS[0][1]})")
    if "window ready" in median:
        ratio = median["window ready"] / median["bare Qt window"]
        print(f"  window/bare window   {ratio:6.2f}x")
    growth(search, cold_search, data, folder, scratch, max(3, rounds // 6))
    return 0


if __name__ == "__main__":
    sys.exit(main())
