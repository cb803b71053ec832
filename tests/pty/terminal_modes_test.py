"""The terminal is given back as it was found on every way out: SIGTERM,
SIGHUP, SIGINT and SIGQUIT at a menu, at a prompt, in a sixel picture and in
the wire-frame viewer (key events on), with sixel display mode found reset
and found set; and across Ctrl-Z / fg rounds the key events are pushed once
per take and popped once per give-back. The program runs on a fake terminal
that answers its queries and follows the modes it sets (the alternate
screen, the cursor, auto-wrap, sixel display mode, the key-event stack, the
window's title and its title stack).

Usage: terminal_modes_test.py path/to/zyrak"""

import concurrent.futures
import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fake_terminal import FakeTerminal, profile  # noqa: E402

DOWN, ENTER = b"\x1b[B", b"\r"
SIXEL = b"\x1bP0;1;0q"
KEY_EVENTS_ON = b"\x1b[>11u"


def keys(terminal, *presses):
    for press in presses:
        terminal.send(press)
        terminal.pump(0.04)


def to_menu(terminal):
    terminal.wait_for(b"CHOICE OF LANGUAGE", 10)
    mark = len(terminal.output)
    keys(terminal, DOWN, ENTER)
    terminal.wait_for(b"End program", since=mark)


def to_prompt(terminal):
    to_menu(terminal)
    mark = len(terminal.output)
    keys(terminal, DOWN, ENTER)
    terminal.wait_for(b"3D - Projection", since=mark)
    mark = len(terminal.output)
    keys(terminal, DOWN, ENTER)
    terminal.wait_for(b"Vector to be projected", since=mark)


def to_picture(terminal):
    to_menu(terminal)
    keys(terminal, ENTER, ENTER, b"3", ENTER, b"4", ENTER, b"-2", ENTER, b"-1", ENTER)
    terminal.wait_for(b"Graphic (Y/N)?")
    mark = len(terminal.output)
    keys(terminal, b"y")
    terminal.wait_for(SIXEL, since=mark)


def to_viewer(terminal):
    to_prompt(terminal)
    for n in b"123401":
        keys(terminal, bytes([n]), ENTER)
    terminal.wait_for(b"Graphic (Y/N)?")
    mark = len(terminal.output)
    keys(terminal, b"y")
    terminal.wait_for(SIXEL, since=mark)
    terminal.wait_for(KEY_EVENTS_ON, since=mark)


SCREENS = {"menu": to_menu, "prompt": to_prompt, "picture": to_picture, "viewer": to_viewer}


def replies_for(screen, sixel_mode_set):
    replies = profile("sixel-mode-set" if sixel_mode_set else "xterm")
    if screen == "viewer":
        replies[b"\x1b[?u"] = b"\x1b[?0u"  # reports key events
    return replies


def given_back(terminal, found):
    """What differs from the terminal as it was found, or an empty list."""
    problems = []
    for mode, want in found.items():
        if terminal.modes.state[mode] != want:
            problems.append("mode %d %s" % (mode, "set" if terminal.modes.state[mode] else "reset"))
    if terminal.modes.depth != 0:
        problems.append("key events pushed %d, popped %d" % (terminal.modes.pushes, terminal.modes.pops))
    if terminal.modes.title != terminal.modes.FOUND_TITLE or terminal.modes.titles:
        problems.append("title %r, %d left on the title stack" % (terminal.modes.title, len(terminal.modes.titles)))
    if terminal.modes.title_pushes == 0:
        problems.append("the title was never set")
    return problems


def found_modes(sixel_mode_set):
    return {80: sixel_mode_set, 1049: False, 25: True, 7: True}


def end_by_signal(binary, screen, sig, sixel_mode_set):
    name = "%s %s, sixel display mode %s" % (screen, sig.name, "set" if sixel_mode_set else "reset")
    terminal = FakeTerminal([binary], replies=replies_for(screen, sixel_mode_set), sixel_mode_set=sixel_mode_set)
    try:
        SCREENS[screen](terminal)
        terminal.pump(0.1)
        terminal.kill(sig)
        status = terminal.wait_exit()
        problems = given_back(terminal, found_modes(sixel_mode_set))
        if not os.WIFSIGNALED(status) or os.WTERMSIG(status) != sig:
            problems.append("ended with status %r" % status)
        return name, problems
    except Exception as error:  # a screen that did not come
        return name, ["%s: %s" % (type(error).__name__, error)]
    finally:
        terminal.close()


def stop_rounds(binary, screen, sixel_mode_set, rounds=3):
    name = "%s Ctrl-Z / fg x %d, sixel display mode %s" % (screen, rounds, "set" if sixel_mode_set else "reset")
    terminal = FakeTerminal([binary], replies=replies_for(screen, sixel_mode_set), sixel_mode_set=sixel_mode_set)
    found = found_modes(sixel_mode_set)
    problems = []
    try:
        SCREENS[screen](terminal)
        for n in range(rounds):
            terminal.pump(0.1)
            terminal.send(b"\x1a")  # Ctrl-Z: the terminal driver stops the program
            if not terminal.stopped():
                return name, ["round %d: did not stop" % n]
            terminal.pump(0.1)
            problems += ["stopped %d: %s" % (n, p) for p in given_back(terminal, found)]
            mark = len(terminal.output)
            terminal.kill(signal.SIGCONT)
            terminal.wait_for(b"\x1b[?1049h", since=mark)
            terminal.pump(0.3)
            if not terminal.modes.state[1049]:
                problems.append("resumed %d: not on the alternate screen" % n)
            if terminal.modes.title != b"Zyrak" or len(terminal.modes.titles) != 1:
                problems.append("resumed %d: title %r, %d on the title stack"
                                % (n, terminal.modes.title, len(terminal.modes.titles)))
            want = 1 if screen == "viewer" else 0
            if terminal.modes.depth != want:
                problems.append("resumed %d: key events pushed %d times, popped %d"
                                % (n, terminal.modes.pushes, terminal.modes.pops))
        if screen in ("picture", "viewer") and SIXEL not in terminal.output[mark:]:
            problems.append("the picture was not drawn again after the resume")
        terminal.kill(signal.SIGTERM)
        terminal.wait_exit()
        problems += ["ended: %s" % p for p in given_back(terminal, found)]
        return name, problems
    except Exception as error:
        return name, problems + ["%s: %s" % (type(error).__name__, error)]
    finally:
        terminal.close()


def size_given_back(binary, sig):
    """A terminal that grows as asked (80 x 24 to 80 x 25) keeps the size
    across Ctrl-Z and gets its own back when the program ends."""
    name = "the size given back at %s" % sig.name
    terminal = FakeTerminal([binary], columns=80, rows=24, window_ops=True)
    try:
        to_menu(terminal)
        problems = [] if terminal.size == (80, 25) else ["did not grow: %r" % (terminal.size,)]
        terminal.send(b"\x1a")
        if not terminal.stopped():
            return name, problems + ["did not stop"]
        terminal.pump(0.1)
        if terminal.size != (80, 25):
            problems.append("given back at Ctrl-Z: %r" % (terminal.size,))
        mark = len(terminal.output)
        terminal.kill(signal.SIGCONT)
        terminal.wait_for(b"\x1b[?1049h", since=mark)
        terminal.pump(0.2)
        terminal.kill(sig)
        terminal.wait_exit()
        if terminal.size != (80, 24):
            problems.append("size at the end %r" % (terminal.size,))
        return name, problems
    except Exception as error:
        return name, ["%s: %s" % (type(error).__name__, error)]
    finally:
        terminal.close()


def main():
    binary = os.path.abspath(sys.argv[1])
    runs = [(size_given_back, (binary, signal.SIGTERM)), (size_given_back, (binary, signal.SIGHUP))]
    for screen in SCREENS:
        for sixel_mode_set in ((False, True) if screen in ("picture", "viewer") else (False,)):
            for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGQUIT):
                runs.append((end_by_signal, (binary, screen, sig, sixel_mode_set)))
            runs.append((stop_rounds, (binary, screen, sixel_mode_set)))
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        futures = [pool.submit(f, *args) for f, args in runs]
        for future in futures:
            name, problems = future.result()
            if problems:
                failed += 1
                print("FAIL: %s: %s" % (name, "; ".join(problems)))
            else:
                print("ok: %s" % name)
    if failed:
        print("FAIL: %d of %d" % (failed, len(runs)))
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    sys.exit(main())
