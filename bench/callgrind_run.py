"""What the callgrind benchmarks share: their --build, --work and --keep options,
the work directory, the valgrind command and the total it counts."""

import os
import re
import shutil
import sys
import tempfile


def add_build_option(parser):
    """--build: where taleplay and talebuild are."""
    parser.add_argument("--build", default="build")


def add_work_options(parser):
    """--work and --keep: where the files go, and whether they stay."""
    parser.add_argument("--work")
    parser.add_argument("--keep", action="store_true")


def programs(args):
    """The absolute paths of the build's taleplay and talebuild."""
    return (os.path.abspath(os.path.join(args.build, "taleplay")),
            os.path.abspath(os.path.join(args.build, "talebuild")))


def work_directory(args, prefix):
    """--work, made if need be, or a new temporary directory."""
    work = os.path.abspath(args.work) if args.work else tempfile.mkdtemp(prefix=prefix)
    os.makedirs(work, exist_ok=True)
    return work


def leave_work(args, work):
    """Names the work directory when it was asked for or is to be kept; removes it otherwise."""
    if args.work or args.keep:
        print(f"callgrind files in {work}")
    else:
        shutil.rmtree(work)


def callgrind(out_file):
    """The command in front of a program's that counts its instructions into `out_file`."""
    return ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out_file}"]


def instructions(callgrind_file):
    """The total of instructions in a callgrind file."""
    with open(callgrind_file) as f:
        for line in f:
            m = re.match(r"(?:summary|totals):\s*(\d+)", line)
            if m:
                return int(m.group(1))
    sys.exit(f"no total in {callgrind_file}")
