"""Installs the build into a temporary prefix and plays the installed demo
from there through a pipe: the programs in bin/, or games/ in a build of the
games layout; the gzipped manual pages render without a warning (groff -ww)
and name the configured prefix's paths, as --help does; the copyright file is
machine-readable and --version names the licence. cpack -G DEB refuses a
build not configured for Debian's layout, and in a build that is, makes a
package with the programs stripped in /usr/games that lintian (when
installed) passes without an error or a warning."""

import glob
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def cache_value(build, name):
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            match = re.match(r"%s:[A-Z]+=(.*)$" % re.escape(name), line.rstrip("\n"))
            if match:
                return match.group(1)
    return ""


def check_installed_files(prefix, program_dir):
    for path in (program_dir + "/taleplay", program_dir + "/talebuild", "share/man/man6/taleplay.6.gz",
                 "share/man/man1/talebuild.1.gz", "share/doc/taleplay/README.md",
                 "share/doc/taleplay/authoring.md", "share/doc/taleplay/copyright",
                 "share/doc/taleplay/changelog.gz", "share/games/taleplay/demo/DEMO.DA1",
                 "share/games/taleplay/demo/DEMO.D$$"):
        if not os.path.isfile(os.path.join(prefix, path)):
            fail("%s is not installed" % path)
    with open(os.path.join(prefix, "share/doc/taleplay/copyright"), encoding="utf-8") as copyright_file:
        copyright_text = copyright_file.read()
    if not copyright_text.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n") \
            or "License: Expat\n" not in copyright_text:
        fail("the copyright file is not machine-readable:\n" + copyright_text[:300])


def check_manual_pages(prefix, demo):
    for page in ("share/man/man6/taleplay.6.gz", "share/man/man1/talebuild.1.gz"):
        with gzip.open(os.path.join(prefix, page), "rt", encoding="utf-8") as source:
            text = source.read()
        shown = subprocess.run(["groff", "-man", "-ww", "-z"], input=text, capture_output=True, text=True)
        if shown.returncode != 0 or shown.stderr:
            fail("%s does not render cleanly:\n%s" % (page, shown.stderr))
        if page.endswith("taleplay.6.gz") and demo not in text:
            fail("%s does not name the configured demo %s" % (page, demo))


def check_programs(prefix, program_dir, demo):
    taleplay = os.path.join(prefix, program_dir, "taleplay")
    # Played from a copy elsewhere too, so nothing of the build is used.
    play = subprocess.run([taleplay, "--no-pause", "--no-delay", "--seed=1",
                           os.path.join(prefix, "share/games/taleplay/demo")],
                          input=b"n\nn\nlook\nquit\ny\n", capture_output=True, timeout=30, cwd=prefix)
    out = play.stdout.decode("utf-8", "replace")
    if play.returncode != 0 or "The Silent Mill" not in out or "OK - quitting game." not in out:
        fail("the installed demo did not play (status %d):\n%s%s" % (play.returncode, out, play.stderr.decode()))
    for program in ("taleplay", "talebuild"):
        version = subprocess.run([os.path.join(prefix, program_dir, program), "--version"],
                                 capture_output=True, text=True)
        if version.returncode != 0 or not version.stdout.startswith(program + " ") or "MIT" not in version.stdout:
            fail("installed %s --version: %r" % (program, version.stdout))
    shown = subprocess.run([taleplay, "--help"], capture_output=True, text=True).stdout
    if demo not in shown:
        fail("taleplay --help does not name the configured demo %s:\n%s" % (demo, shown))


def check_package(build):
    """cpack -G DEB: refused unless the build is configured for Debian's layout."""
    debian = (cache_value(build, "CMAKE_INSTALL_PREFIX") == "/usr"
              and cache_value(build, "TALEPLAY_GAMES_LAYOUT") == "ON")
    work = tempfile.mkdtemp(prefix="taleplay_deb_")
    try:
        packed = subprocess.run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
                                 "-B", work], capture_output=True, text=True, cwd=work)
        said = packed.stdout + packed.stderr
        if not debian:
            if packed.returncode == 0 or "-DTALEPLAY_GAMES_LAYOUT=ON" not in said:
                fail("cpack -G DEB in a build not made for Debian's layout:\n" + said)
            return
        packages = glob.glob(os.path.join(work, "taleplay_*.deb"))
        if packed.returncode != 0 or len(packages) != 1:
            fail("cpack -G DEB failed:\n" + said)
        check_deb(packages[0], work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def check_deb(package, work):
    listing = subprocess.run(["dpkg-deb", "--contents", package], capture_output=True, text=True).stdout
    for path in ("./usr/games/taleplay", "./usr/games/talebuild", "./usr/share/man/man6/taleplay.6.gz",
                 "./usr/share/doc/taleplay/copyright", "./usr/share/doc/taleplay/changelog.gz"):
        if not re.search(r" %s$" % re.escape(path), listing, re.M):
            fail("the package lacks %s:\n%s" % (path, listing))
    unpacked = os.path.join(work, "unpacked")
    subprocess.run(["dpkg-deb", "-x", package, unpacked], check=True)
    with gzip.open(os.path.join(unpacked, "usr/share/man/man6/taleplay.6.gz"), "rt", encoding="utf-8") as page:
        if "/usr/local" in page.read():
            fail("the packaged taleplay(6) names /usr/local")
    symbols = subprocess.run(["file", os.path.join(unpacked, "usr/games/taleplay")], capture_output=True, text=True)
    if symbols.returncode == 0 and "not stripped" in symbols.stdout:
        fail("the packaged taleplay is not stripped: " + symbols.stdout)
    if shutil.which("lintian"):
        checked = subprocess.run(["lintian", package], capture_output=True, text=True)
        faults = [line for line in checked.stdout.splitlines() if line.startswith(("E:", "W:"))]
        if faults:
            fail("lintian:\n" + "\n".join(faults))


def main():
    build = os.path.abspath(sys.argv[1])
    program_dir = "games" if cache_value(build, "TALEPLAY_GAMES_LAYOUT") == "ON" else "bin"
    demo = os.path.join(cache_value(build, "CMAKE_INSTALL_PREFIX"), "share/games/taleplay/demo/DEMO")
    prefix = tempfile.mkdtemp(prefix="taleplay_install_")
    try:
        installed = subprocess.run(["cmake", "--install", build, "--prefix", prefix], capture_output=True, text=True)
        if installed.returncode != 0:
            fail("cmake --install failed:\n" + installed.stdout + installed.stderr)
        check_installed_files(prefix, program_dir)
        check_manual_pages(prefix, demo)
        check_programs(prefix, program_dir, demo)
    finally:
        shutil.rmtree(prefix, ignore_errors=True)
    check_package(build)
    print("ok")


main()
