"""A terminal of our own for the end-to-end tests: runs the program on a
pseudo-terminal, answers its start-up queries the way it is told (like
xterm, not at all, with forged or huge numbers, or split in pieces), and
follows the modes the program sets and resets, so that a test can tell
whether the terminal was given back as it was found."""

import fcntl
import os
import pty
import re
import resource
import select
import signal
import struct
import termios
import time

ESC = b"\x1b"

# The queries the program may send and what xterm 379 (-ti vt340) answers.
XTERM_REPLIES = {
    b"\x1b[>q": b"\x1bP>|XTerm(379)\x1b\\",
    b"\x1b[>c": b"\x1b[>41;379;0c",
    b"\x1b[16t": b"\x1b[6;17;9t",
    b"\x1b[?80$p": b"\x1b[?80;2$y",
    b"\x1bP$qm\x1b\\": b"\x1bP1$r0;38:2::1:2:3m\x1b\\",
    b"\x1b[?2;4;0S": b"\x1b[?2;0;1000;1000S",
    b"\x1b[?2;1;0S": b"\x1b[?2;0;1000;1000S",
    b"\x1b[c": b"\x1b[?63;1;2;4;6;9;15;16;22;28c",
}


def profile(name):
    """The replies of a kind of terminal, query by query; a reply given as
    a list is sent in those pieces, 60 ms apart, before the next reply."""
    replies = dict(XTERM_REPLIES)
    if name == "silent":
        return {}
    if name == "xterm":
        return replies
    if name == "sixel-mode-set":  # sixel display mode found set
        replies[b"\x1b[?80$p"] = b"\x1b[?80;1$y"
        return replies
    if name == "forged":  # a cell of 998 x 998 pixels, images of any size
        replies[b"\x1b[16t"] = b"\x1b[6;998;998t"
        replies[b"\x1b[?2;4;0S"] = b"\x1b[?2;0;99999;99999S"
        replies[b"\x1b[?2;1;0S"] = b"\x1b[?2;0;99999;99999S"
        return replies
    if name == "kitty-keys":  # reports key events
        replies[b"\x1b[?u"] = b"\x1b[?0u"
        return replies
    if name == "huge":  # replies far longer than any terminal's
        replies[b"\x1b[c"] = b"\x1b[?" + b"1;" * 600 + b"4c"
        replies[b"\x1b[>q"] = b"\x1bP>|" + b"X" * 2000 + b"\x1b\\"
        replies[b"\x1b[?2;4;0S"] = b"\x1b[?2;0;" + b"9" * 300 + b";" + b"9" * 300 + b"S"
        return replies
    if name == "split":  # every reply in two pieces, 60 ms apart
        return {q: [r[: len(r) // 2], r[len(r) // 2 :]] for q, r in replies.items()}
    raise ValueError(name)


class Modes:
    """The modes a stream of output leaves set, as a terminal keeps them."""

    TRACKED = (80, 1049, 25, 7)
    MODE = re.compile(rb"\x1b\[\?([0-9;]+)([hl])")
    PUSH = re.compile(rb"\x1b\[>([0-9]*)u")
    POP = re.compile(rb"\x1b\[<([0-9]*)u")
    TITLE_PUSH = re.compile(rb"\x1b\[22;[02]t")
    TITLE_POP = re.compile(rb"\x1b\[23;[02]t")
    TITLE = re.compile(rb"\x1b\][02];([^\x07\x1b]*)(?:\x07|\x1b\\)")
    FOUND_TITLE = b"the shell's title"

    def __init__(self):
        # As a terminal starts: main screen, cursor shown, auto-wrap on, sixel
        # scrolling (mode 80 reset).
        self.state = {80: False, 1049: False, 25: True, 7: True}
        self.pushes = 0
        self.pops = 0
        self.sixels = 0
        self.title = self.FOUND_TITLE
        self.titles = []  # the title stack
        self.title_pushes = 0

    def set_mode(self, mode, on):
        self.state[mode] = on

    def feed(self, data):
        events = []
        for m in self.MODE.finditer(data):
            events.append((m.start(), "mode", m))
        for m in self.PUSH.finditer(data):
            events.append((m.start(), "push", m))
        for m in self.POP.finditer(data):
            events.append((m.start(), "pop", m))
        for kind, pattern in (("title push", self.TITLE_PUSH), ("title pop", self.TITLE_POP), ("title", self.TITLE)):
            for m in pattern.finditer(data):
                events.append((m.start(), kind, m))
        for _, kind, m in sorted(events, key=lambda e: e[0]):
            if kind == "mode":
                for n in m.group(1).split(b";"):
                    if n and int(n) in self.TRACKED:
                        self.state[int(n)] = m.group(2) == b"h"
            elif kind == "push":
                self.pushes += 1
            elif kind == "title push":
                self.titles.append(self.title)
                self.title_pushes += 1
            elif kind == "title pop":
                if self.titles:
                    self.title = self.titles.pop()
            elif kind == "title":
                self.title = m.group(1)
            else:
                self.pops += int(m.group(1) or b"1")
        self.sixels += data.count(b"\x1bP0;1;0q") + data.count(b"\x1bPq")

    @property
    def depth(self):
        """Key-event flags left pushed."""
        return self.pushes - self.pops


class FakeTerminal:
    def __init__(self, argv, columns=80, rows=25, replies="xterm", env=None, pixels=(0, 0),
                 sixel_mode_set=False, window_ops=False):
        self.replies = profile(replies) if isinstance(replies, str) else replies
        self.output = b""
        self.answered = 0  # how much of the output has been searched for queries
        self.pending = []  # (time, bytes) still to send
        self.modes = Modes()
        # Takes the size asked for with CSI 8 ; rows ; columns t, as xterm
        # with allowWindowOps does.
        self.window_ops = window_ops
        self.window_ops_scanned = 0
        self.size = (columns, rows)
        if sixel_mode_set:
            self.modes.set_mode(80, True)
        # As a shell runs it: the program in a process group of its own, in
        # the foreground of the terminal, below a parent that waits (a
        # session leader's own group is orphaned, and Ctrl-Z would not stop it).
        reader, writer = os.pipe()
        pid, fd = pty.fork()
        if pid == 0:
            os.close(reader)
            # The size is there before the program starts, as in a real
            # terminal: a program that read 0 x 0 would never ask to grow.
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, pixels[0], pixels[1]))
            environment = dict(os.environ)
            environment.pop("TMUX", None)
            environment.pop("COLORTERM", None)
            environment.update(env or {"TERM": "xterm"})
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))  # SIGQUIT dumps no core
            program = os.fork()
            if program == 0:
                try:
                    os.close(writer)
                    os.setpgid(0, 0)
                    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
                    os.tcsetpgrp(0, os.getpid())
                    signal.signal(signal.SIGTTOU, signal.SIG_DFL)
                    os.execve(argv[0], argv, environment)
                finally:
                    os._exit(127)
            os.write(writer, b"%d\n" % program)
            _, status = os.waitpid(program, 0)
            os.write(writer, b"%d\n" % status)
            os._exit(0)
        os.close(writer)
        self.shell = pid
        self.report = os.fdopen(reader, "rb")
        self.pid = int(self.report.readline())
        self.fd = fd
        self.started = time.monotonic()
        self.status = None
        self.resize(columns, rows, pixels)

    def resize(self, columns, rows, pixels=(0, 0)):
        self.size = (columns, rows)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, pixels[0], pixels[1]))

    def _answer(self):
        while True:
            found = None
            for query, reply in self.replies.items():
                at = self.output.find(query, self.answered)
                if at >= 0 and (found is None or at < found[0]):
                    found = (at, query, reply)
            if found is None:
                # Keep a tail that may be the start of a query cut by a read.
                self.answered = max(self.answered, len(self.output) - 16)
                return
            at, query, reply = found
            self.answered = at + len(query)
            # Replies go out in order, a split one's pieces 60 ms apart.
            start = max([time.monotonic()] + [p[0] for p in self.pending])
            pieces = reply if isinstance(reply, list) else [reply]
            for i, piece in enumerate(pieces):
                self.pending.append((start + 0.06 * i, piece))

    def pump(self, seconds=0.0):
        """Reads output and sends due replies for `seconds`; False once the
        program has ended and everything it wrote is read."""
        end = time.monotonic() + seconds
        while True:
            now = time.monotonic()
            due = [p for p in self.pending if p[0] <= now]
            self.pending = [p for p in self.pending if p[0] > now]
            for _, data in sorted(due, key=lambda p: p[0]):
                self.send(data)
            wait = end - now
            if self.pending:
                wait = min(wait, min(p[0] for p in self.pending) - now)
            ready, _, _ = select.select([self.fd], [], [], max(wait, 0))
            if ready:
                try:
                    data = os.read(self.fd, 65536)
                except OSError:
                    data = b""
                if not data:
                    self._reap()
                    return False
                self.output += data
                self.modes.feed(data)
                if self.window_ops:
                    # Over all that came since the last look: a request may
                    # be cut in two by a read.
                    scanned = self.window_ops_scanned
                    for m in re.finditer(rb"\x1b\[8;([0-9]+);([0-9]+)t", self.output[scanned:]):
                        self.resize(int(m.group(2)), int(m.group(1)))
                        self.window_ops_scanned = scanned + m.end()
                    self.window_ops_scanned = max(self.window_ops_scanned, len(self.output) - 16)
                self._answer()
            elif time.monotonic() >= end:
                return True

    def _reap(self):
        if self.status is None:
            line = self.report.readline()
            if line:
                self.status = int(line)
                os.waitpid(self.shell, 0)

    def send(self, data):
        os.write(self.fd, data)

    def wait_for(self, text, seconds=10.0, since=0):
        """Pumps until `text` (bytes, or a regex) is in the output after
        offset `since`; the time it appeared, from the start."""
        end = time.monotonic() + seconds
        pattern = text if isinstance(text, re.Pattern) else re.compile(re.escape(text))
        while True:
            if pattern.search(self.output, since):
                return time.monotonic() - self.started
            if time.monotonic() >= end or not self.pump(0.01):
                if pattern.search(self.output, since):
                    return time.monotonic() - self.started
                raise TimeoutError("waited for %r; output ends %r" % (text, self.output[-300:]))

    def kill(self, sig):
        os.kill(self.pid, sig)

    def _ended(self):
        ready, _, _ = select.select([self.report], [], [], 0)
        if ready:
            self._reap()
        return self.status is not None

    def wait_exit(self, seconds=10.0):
        end = time.monotonic() + seconds
        while not self._ended() and time.monotonic() < end:
            if not self.pump(0.05):
                break
        if not self._ended():
            raise TimeoutError("the program did not end")
        self.pump(0.05)
        return self.status

    def state(self):
        """The program's process state as /proc tells it ("T" stopped)."""
        try:
            with open("/proc/%d/stat" % self.pid) as stat:
                return stat.read().rsplit(")", 1)[1].split()[0]
        except OSError:
            return ""

    def stopped(self, seconds=5.0):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.pump(0.02)
            if self.state() == "T":
                return True
        return False

    def close(self):
        for pid in (self.pid, self.shell):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        try:
            os.waitpid(self.shell, 0)
        except ChildProcessError:
            pass
        self.report.close()
        try:
            os.close(self.fd)
        except OSError:
            pass
