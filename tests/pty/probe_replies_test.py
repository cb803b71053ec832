"""The start-up queries answered like xterm, not at all, with forged
numbers, with replies far too long, and with every reply split in two
pieces 60 ms apart: the first screen comes whatever the answers, nothing of
a reply is ever typed (the menus and the prompt get only the keys sent),
a picture is drawn in the kind the answers allow, and a forged cell size or
image limit costs no more memory than a real one. And replies that come
late, while a number field holds "7" (a mode report without its "?", a cell
size in pieces 60 ms apart): the field is left as typed, "78".

Usage: probe_replies_test.py path/to/zyrak"""

import concurrent.futures
import os
import re
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fake_terminal import FakeTerminal  # noqa: E402
from terminal_modes_test import DOWN, ENTER, SIXEL, keys, to_menu  # noqa: E402

# The pictures each kind of terminal gets.
# (Replies too long to be real are noise: either kind will do.)
CASES = {"xterm": "sixel", "silent": "symbols", "forged": "sixel", "huge": "any", "split": "sixel"}
# A frame within what a 4K screen holds, and the process well under that.
MAX_PIXELS = 3840 * 2160
MAX_PEAK_KB = 200 * 1024


def peak_kb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def on_terminal(binary, replies, scenario):
    """Runs `scenario(terminal, problems)` from the main menu on a fake
    terminal that answers like `replies`, then ends the program; the
    problems found."""
    terminal = FakeTerminal([binary], replies=replies)
    problems = []
    try:
        terminal.wait_for(b"TOVREL")
        to_menu(terminal)
        scenario(terminal, problems)
        terminal.kill(signal.SIGTERM)
        terminal.wait_exit()
    except Exception as error:
        problems.append("%s: %s" % (type(error).__name__, error))
    finally:
        terminal.close()
    return problems


def picture(terminal, problems, kind):
    # 2D - Vectors, the angle: two numbers in, nothing else in the fields.
    keys(terminal, ENTER, ENTER, b"3", ENTER, b"4", ENTER, b"-2", ENTER, b"-1", ENTER)
    terminal.wait_for(b"Graphic (Y/N)?")
    for fragment in (b"4c", b"c;", b"XTerm", b"XXX", b"999", b";0;"):
        shown = terminal.output.replace(b"\x1bP", b"").split(b"\x1b[c", 1)[-1]
        if re.search(re.escape(fragment) + rb"(?![0-9;]*[a-zA-Z~$])", re.sub(rb"\x1b\[[0-9;?>]*[a-zA-Z]", b"", shown)):
            problems.append("%r shown on the screen" % fragment)
    mark = len(terminal.output)
    keys(terminal, b"y")
    if kind == "sixel":
        terminal.wait_for(SIXEL, since=mark)
        header = re.search(rb'\x1bP0;1;0q"1;1;([0-9]+);([0-9]+)', terminal.output[mark:])
        if not header or int(header.group(1)) * int(header.group(2)) > MAX_PIXELS:
            problems.append("sixel image of %r" % (header.groups() if header else "no size",))
    elif kind == "any":
        terminal.wait_for(re.compile(re.escape(SIXEL) + b"|Press a key!"), since=mark)
    else:
        terminal.wait_for(b"Press a key!", since=mark)
        if SIXEL in terminal.output[mark:]:
            problems.append("a sixel image for a terminal that did not say it draws them")
    terminal.pump(0.2)
    if peak_kb(terminal.pid) > MAX_PEAK_KB:
        problems.append("peak memory %d kB" % peak_kb(terminal.pid))
    mark = len(terminal.output)
    keys(terminal, b"x")
    terminal.wait_for(b"(H)ere", since=mark)


def run(binary, replies, kind):
    return replies, on_terminal(binary, replies, lambda terminal, problems: picture(terminal, problems, kind))


# Replies sent while the field holds "7", in pieces 60 ms apart, before "8"
# is typed; the terminal answered the start-up queries already ("xterm") or
# not yet ("silent": the queries are still outstanding).
LATE_CASES = [
    ("forged mode report", "xterm", [b"\x1b[80;2$y"]),
    ("mode report in pieces", "silent", [b"\x1b[80;2", b"$y"]),
    ("cell size cut after its first number", "silent", [b"\x1b[6", b";16;8t"]),
    ("cell size cut inside a number", "silent", [b"\x1b[6;1", b"6;8t"]),
    ("cell size cut after ESC [", "silent", [b"\x1b[", b"6;16;8t"]),
    ("cell size in three pieces", "silent", [b"\x1b[6", b";16", b";8t"]),
]
# The angle between (78, 4) and (-2, -1); (7, 4) gives another.
ANGLE_OF_78 = b"156.37062227"


def late_replies(terminal, problems, pieces):
    keys(terminal, ENTER, ENTER, b"7")
    mark = len(terminal.output)
    for piece in pieces:
        terminal.send(piece)
        terminal.pump(0.06)
    keys(terminal, b"8", ENTER, b"4", ENTER, b"-2", ENTER, b"-1", ENTER)
    terminal.wait_for(b"Graphic (Y/N)?", since=mark)
    if ANGLE_OF_78 not in terminal.output[mark:]:
        problems.append("the field did not hold 78")
    shown = re.sub(rb"\x1b\[[0-9;?>]*[ a-zA-Z]", b"", terminal.output[mark:])
    for fragment in (b"t8", b"y8", b";16", b"\x1b8"):
        if fragment in shown:
            problems.append("%r typed into the field" % fragment)


def run_late(binary, name, replies, pieces):
    return name, on_terminal(binary, replies, lambda terminal, problems: late_replies(terminal, problems, pieces))


def main():
    binary = os.path.abspath(sys.argv[1])
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(CASES)) as pool:
        results = list(pool.map(lambda c: run(binary, *c), CASES.items()))
        results += pool.map(lambda c: run_late(binary, *c), LATE_CASES)
    for replies, problems in results:
        if problems:
            failed += 1
            print("FAIL: %s: %s" % (replies, "; ".join(problems)))
        else:
            print("ok: %s" % replies)
    total = len(CASES) + len(LATE_CASES)
    print("PASS" if not failed else "FAIL: %d of %d" % (failed, total))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
