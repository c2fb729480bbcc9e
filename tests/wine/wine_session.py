"""One run of the Windows dms2dd under Wine as a person meets it on a
desktop: a private X server with a window manager, the program started in a
Wine prefix of the session's own, its "Form1" window found; and the tools a
person's desktop would use on it: xdotool for keys and clicks, xclip for the
CLIPBOARD selection, ImageMagick's import for the screen, an XKB listener
that counts the bells. What the window holds is read through the probe, a
Windows console program run in the same prefix and on the same display.

The build hands the session its paths through the environment:
  DMS2DD_WINE_APP        the dms2dd.exe to test
  DMS2DD_WINE_PROBE      the probe's exe
  DMS2DD_WINE_RUNNER     cmake/run-under-wine.sh, which makes the build
                         folder's Wine prefix
  DMS2DD_WINE_PREFIX     that prefix
  DMS2DD_WINE_ARTIFACTS  where screenshots are kept
  DMS2DD_WINE_LOCALE     the locale the program runs under (LANG, LC_ALL)
Every session clones the build folder's prefix into a folder of its own, so
that sessions run side by side, each with its own wineserver, clipboard
owner and screen resolution, and leave the build folder's prefix as it was.
"""

import os
import pathlib
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time

# Upper bounds of the waits, in seconds. Every wait polls and ends as soon
# as its condition holds.
SERVER_LIMIT = 15
PREFIX_LIMIT = 120   # the build folder's prefix, made once
WINDOW_LIMIT = 60
STEP_LIMIT = 10
TOOL_LIMIT = 15
END_LIMIT = 10
POLL = 0.1
# The probe's status for a window that did not answer within 5 s.
PROBE_BUSY = 3
# A person's pause between two actions, and between two typed keys.
PACE = 0.15
KEY_DELAY_MS = 40

# Display numbers kept for these tests, away from the other suites' servers.
DISPLAYS = range(77, 90)

FONTS_WINE = pathlib.Path("/usr/share/wine/fonts")
# Files of a prefix that a session never writes: hard links to the build
# folder's prefix instead of copies.
READ_ONLY_FOLDERS = ("drive_c/windows/system32", "drive_c/windows/winsxs")


# The controls a person names, by the names the probe knows them by.
CONTROLS = {
    "degrees": "Text1(0)",
    "minutes": "Text1(1)",
    "seconds": "Text1(2)",
    "result": "Text2",
    "copier": "Command1",
}


def test_locale():
    """The locale the test runs the program under (DMS2DD_WINE_LOCALE)."""
    return os.environ.get("DMS2DD_WINE_LOCALE", "fr_FR.UTF-8")


def localised(text):
    """A number written with "." as it shows under the test's locale."""
    return text.replace(".", ",") if test_locale().startswith("fr") else text


class SessionError(Exception):
    """A step of the session could not be carried out."""


def wait_until(condition, limit, poll=POLL):
    """Checks the condition until it holds or limit seconds pass; returns
    its last value."""
    deadline = time.monotonic() + limit
    while True:
        value = condition()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(poll)


def wait_for(read, good, limit):
    """Reads until good(value) holds or limit seconds pass; returns the
    last value read."""
    last = None

    def check():
        nonlocal last
        last = read()
        return good(last)
    wait_until(check, limit)
    return last


def environment_path(name):
    value = os.environ.get(name)
    if not value:
        raise SessionError(name + " is not set: the build sets it for the Wine tests")
    return pathlib.Path(value).resolve()


def artifact_path(file_name):
    folder = pathlib.Path(os.environ.get("DMS2DD_WINE_ARTIFACTS", "screenshots"))
    folder.mkdir(parents=True, exist_ok=True)
    return folder / re.sub(r"[^A-Za-z0-9_.-]+", "_", file_name)


class Image:
    """A screenshot's pixels, read from ImageMagick's binary PPM."""

    def __init__(self, ppm):
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        if not match or match.group(3) != b"255":
            raise SessionError("import gave no 8-bit PPM")
        self.width, self.height = int(match.group(1)), int(match.group(2))
        self.pixels = ppm[match.end():]

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])


class WineSession:
    """Use as a context manager: on leaving, everything the session started
    is ended and its prefix removed; if an exception left the block, a
    screenshot is kept first under the given name."""

    def __init__(self, name, locale=None, dpi=96):
        self.name = name
        self.locale = locale or test_locale()
        self.dpi = dpi
        self.display = None
        self.prefix = None
        self._folder = None
        self._processes = []   # ours to end, last started first
        self._program = None
        self._window = None
        self._bells = 0
        self._bells_lock = threading.Lock()

    # --- start and end -------------------------------------------------

    def __enter__(self):
        # Ended from outside (a person's kill), the test stops as on Ctrl+C,
        # which unittest does not take for a failed row and go on from: it
        # leaves the block and ends what the session started.
        if signal.getsignal(signal.SIGTERM) is signal.SIG_DFL:
            signal.signal(signal.SIGTERM, signal.default_int_handler)
        try:
            self._start()
        except BaseException:
            self._end(keep_evidence=True)
            raise
        return self

    def __exit__(self, kind, value, trace):
        self._end(keep_evidence=kind is not None)
        return False

    def _start(self):
        self._app = environment_path("DMS2DD_WINE_APP")
        self._probe = environment_path("DMS2DD_WINE_PROBE")
        self._folder = pathlib.Path(tempfile.mkdtemp(prefix="wine-session-",
                                                     dir=environment_path("DMS2DD_WINE_PREFIX").parent))
        self._start_x_server()
        self._start_window_manager()
        self._start_bell_listener()
        self._make_prefix()
        self._start_program()

    def _start_x_server(self):
        for number in DISPLAYS:
            if pathlib.Path(f"/tmp/.X{number}-lock").exists():
                continue
            read_end, write_end = os.pipe()
            server = subprocess.Popen(
                ["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                 "-dpi", "96", "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_end)
            # The server writes its number once clients can connect, or ends
            # when the display is taken.
            with os.fdopen(read_end, "rb") as announced:
                line = announced.readline()
            if line.strip() == str(number).encode():
                self._processes.append(server)
                self.display = f":{number}"
                return
            server.wait(timeout=END_LIMIT)
        raise SessionError(f"no free display among :{DISPLAYS[0]} to :{DISPLAYS[-1]}")

    def environment(self):
        """The environment for programs on this display and in this prefix."""
        env = {name: value for name, value in os.environ.items()
               if not name.startswith(("LC_", "WINE", "XAUTHORITY", "WAYLAND"))}
        env.update({
            "DISPLAY": self.display,
            "LANG": self.locale,
            "LC_ALL": self.locale,
            "WINEARCH": "win32",
            "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": "mscoree,mshtml=",
        })
        if self.prefix:
            env["WINEPREFIX"] = str(self.prefix)
        return env

    def _start_window_manager(self):
        # A desktop's window manager: it gives a new window the focus by
        # itself, as a person's desktop does.
        self._processes.append(subprocess.Popen(
            ["openbox", "--sm-disable"], env=self.environment(),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        managed = wait_until(lambda: b"_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False).stdout, SERVER_LIMIT)
        if not managed:
            raise SessionError("openbox did not take the display")

    def _start_bell_listener(self):
        listener = subprocess.Popen(
            ["python3", str(pathlib.Path(__file__).with_name("bell_listener.py"))],
            env=self.environment(), stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self._processes.append(listener)
        if listener.stdout.readline().strip() != "ready":
            raise SessionError("the bell listener did not start")

        def count():
            try:
                for line in listener.stdout:
                    if line.strip() == "bell":
                        with self._bells_lock:
                            self._bells += 1
            except (ValueError, OSError):
                pass   # the session closed the pipe as it ended
        threading.Thread(target=count, daemon=True).start()

    def _make_prefix(self):
        """Clones the build folder's prefix, made on first use by the same
        script that runs the Windows unit tests, with Debian's Windows fonts
        in it and the session's screen resolution."""
        shared = environment_path("DMS2DD_WINE_PREFIX")
        runner = environment_path("DMS2DD_WINE_RUNNER")
        # No display: the shared prefix's wineserver must not live on ours.
        env = {name: value for name, value in self.environment().items() if name != "DISPLAY"}
        self.run([str(runner), str(shared), "cmd.exe", "/c", "exit"], env=env, limit=PREFIX_LIMIT)

        self.prefix = self._folder / "prefix"
        self.prefix.mkdir()
        for source in shared.rglob("*"):
            relative = source.relative_to(shared)
            target = self.prefix / relative
            if source.is_symlink():
                target.symlink_to(os.readlink(source))
            elif source.is_dir():
                target.mkdir(parents=True)
            elif relative.as_posix().startswith(READ_ONLY_FOLDERS):
                os.link(source, target)
            elif relative.name != "wineserver":
                shutil.copy2(source, target)
        # Wine 8 does not look into /usr/share/wine/fonts, where fonts-wine
        # puts Tahoma, MS Sans Serif and the rest: without them in the
        # prefix, every face falls back to Liberation Sans.
        fonts = self.prefix / "drive_c/windows/Fonts"
        for font in FONTS_WINE.iterdir():
            shutil.copy2(font, fonts / font.name)
        # Wine reads the screen resolution from the user's desktop settings.
        self.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                  "/t", "REG_DWORD", "/d", str(self.dpi), "/f"])

    def _start_program(self):
        # Into a file: a pipe nobody reads could fill and stop the program.
        with open(self._folder / "program-output.txt", "wb") as output:
            self._program = subprocess.Popen(
                ["wine", str(self._app)], env=self.environment(), cwd=self._folder,
                stdout=output, stderr=subprocess.STDOUT)
        self._processes.append(self._program)

        def shown():
            if self._program.poll() is not None:
                return True
            found = self.run(["xdotool", "search", "--onlyvisible", "--name", "^Form1$"], check=False)
            self._window = found.stdout.split()[0] if found.returncode == 0 and found.stdout.split() else None
            return self._window is not None and self.probe("client", check=False).returncode == 0

        wait_until(shown, WINDOW_LIMIT)
        if self._program.poll() is not None:
            raise SessionError(f"dms2dd.exe ended with {self._program.returncode} before showing its window:\n"
                               + self.program_output())
        if self._window is None:
            raise SessionError(f"no window named Form1 appeared within {WINDOW_LIMIT} s")

    def _end(self, keep_evidence):
        if keep_evidence and self.display:
            try:
                path = artifact_path(f"failed-{self.name}.png")
                self.run(["import", "-silent", "-window", "root", str(path)], check=False)
                print(f"screen at the failure: {path}")
                if self.program_output():
                    print("dms2dd.exe and Wine wrote:\n" + self.program_output())
            except (SessionError, OSError, subprocess.SubprocessError) as error:
                print(f"no screenshot of the failure: {error}")
        if self.prefix is not None:
            self._end_windows_processes()
        for process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=END_LIMIT)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(timeout=END_LIMIT)
            for pipe in (process.stdin, process.stdout, process.stderr):
                if pipe is not None:
                    pipe.close()
        if self._folder is not None:
            shutil.rmtree(self._folder, ignore_errors=True)

    def _end_windows_processes(self):
        """Kills every process of the session's own prefix, and only those:
        the program, Wine's services and the wineserver. A program busy in
        its own code never notices its wineserver going, so wineserver -k
        is not enough; and /usr/bin/wine runs the program as a child of a
        shell, so the process the session started is not the program."""
        mark = b"\0WINEPREFIX=" + str(self.prefix).encode() + b"\0"
        deadline = time.monotonic() + END_LIMIT
        while True:
            ours = []
            for entry in pathlib.Path("/proc").iterdir():
                if not entry.name.isdigit():
                    continue
                try:
                    if mark in b"\0" + (entry / "environ").read_bytes():
                        ours.append(int(entry.name))
                except OSError:
                    pass   # gone already, or not ours to read
            if not ours or time.monotonic() >= deadline:
                return
            for pid in ours:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(POLL)

    # --- tools ---------------------------------------------------------

    def run(self, arguments, env=None, input=None, check=True, limit=TOOL_LIMIT):
        """Runs a tool to its end, or kills it at the limit: a tool that
        hangs never hangs the test. Its output comes as bytes."""
        try:
            result = subprocess.run(arguments, env=env or self.environment(), input=input, capture_output=True,
                                    timeout=limit, check=False)
        except subprocess.TimeoutExpired as error:
            raise SessionError(f"{arguments[0]} did not end within {limit} s") from error
        if check and result.returncode != 0:
            raise SessionError(f"{' '.join(arguments)} exited with {result.returncode}: "
                               + result.stderr.decode("utf-8", "replace").strip())
        return result

    def program_output(self):
        """What the program and Wine wrote so far."""
        try:
            return (self._folder / "program-output.txt").read_bytes().decode("utf-8", "replace")
        except OSError:
            return ""

    def is_running(self):
        return self._program is not None and self._program.poll() is None

    # --- the window through the probe --------------------------------------

    def probe(self, *arguments, check=True):
        result = subprocess.run(["wine", str(self._probe)] + list(arguments), env=self.environment(),
                                capture_output=True, timeout=TOOL_LIMIT, check=False)
        if check and result.returncode != 0:
            why = {1: "no window titled Form1", 2: "no such control or menu",
                   PROBE_BUSY: "the window did not answer within 5 s"}.get(result.returncode, "")
            raise SessionError(f"probe {' '.join(arguments)} exited with {result.returncode}: {why}")
        return result

    def text(self, control):
        """A control's text, as the window holds it."""
        return self.probe("text", control).stdout.decode("utf-8")

    def text_length(self, control):
        return int(self.probe("length", control).stdout)

    def focus(self):
        """The name of the control with the focus, "" when none has it."""
        return self.probe("focus").stdout.decode("utf-8").strip()

    def client_size(self):
        width, height = self.probe("client").stdout.split()
        return int(width), int(height)

    def rect(self, control):
        """A control's rectangle in client pixels: x, y, width, height."""
        return tuple(int(number) for number in self.probe("rect", control).stdout.split())

    def screen_rect(self, control):
        x, y = (int(number) for number in self.probe("origin").stdout.split())
        left, top, width, height = self.rect(control)
        return x + left, y + top, width, height

    def wait_for_text(self, control, expected, limit=STEP_LIMIT):
        """Reads the control until it holds expected; returns the last text.
        A window still busy with what it was given (a long paste on a loaded
        machine) is read again, within the limit."""
        def read():
            result = self.probe("text", control, check=False)
            if result.returncode == PROBE_BUSY:
                return None
            if result.returncode != 0:
                self.probe("text", control)   # raises, saying why
            return result.stdout.decode("utf-8")
        return wait_for(read, lambda text: text == expected, limit)

    def wait_for_focus(self, expected, limit=STEP_LIMIT):
        return wait_for(self.focus, lambda focus: focus == expected, limit)

    # --- a person's actions --------------------------------------------

    def perform(self, steps):
        """Carries out the steps in turn, each a person's action, and stops
        at the first that fails, naming it:
          "click degrees|minutes|seconds|result|copier"
          "type <text>"          the rest of the line, spaces included
          "key <keys>"           an X key name or chord: "Return", "ctrl+v"
          "offer <text>"         another program puts text on the clipboard
          "focus <control>"      waits until the focus is there
        """
        for step in steps:
            verb, _, argument = step.partition(" ")
            try:
                if verb == "click":
                    self.click(CONTROLS[argument])
                elif verb == "type":
                    self.type(argument)
                elif verb == "key":
                    self.key(argument)
                elif verb == "offer":
                    self.offer(argument)
                elif verb == "focus":
                    focus = self.wait_for_focus(CONTROLS[argument])
                    if focus != CONTROLS[argument]:
                        raise SessionError(f"waited {STEP_LIMIT} s; the focus is on {focus or 'nothing'}")
                else:
                    raise SessionError("unknown step")
            except (SessionError, KeyError) as error:
                raise SessionError(f"{step}: {error}") from error

    def _xdotool(self, *arguments):
        self.run(["xdotool"] + list(arguments))
        time.sleep(PACE)

    def click(self, control, button=1):
        """Moves the pointer to the middle of the control and clicks."""
        x, y, width, height = self.screen_rect(control)
        self.click_at(x + width // 2, y + height // 2, button)

    def click_at(self, x, y, button=1):
        """Moves the pointer to the screen pixel (x, y) and clicks."""
        self._xdotool("mousemove", str(x), str(y))
        self._xdotool("click", str(button))

    def choose_from_context_menu(self, control, mnemonic):
        """Opens the control's context menu with a right click and chooses
        the item by its underlined letter, as a person may."""
        self.click(control, button=3)
        if not wait_until(lambda: self.probe("menu", check=False).returncode == 0, STEP_LIMIT):
            raise SessionError(f"no context menu opened on {control}")
        self.key(mnemonic)
        if not wait_until(lambda: self.probe("menu", check=False).returncode != 0, STEP_LIMIT):
            raise SessionError(f"the context menu on {control} stayed open")

    def type(self, text):
        # "--": a text such as "-2" is not an option.
        self._xdotool("type", "--delay", str(KEY_DELAY_MS), "--", text)

    def key(self, keys):
        """One key or chord by its X name: "Return", "ctrl+v"."""
        self._xdotool("key", "--", keys)

    # --- clipboard, bells and screen -------------------------------------

    def clipboard(self):
        """The text on the CLIPBOARD, "" when nobody offers text."""
        result = self.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"], check=False)
        if result.returncode == 0:
            return result.stdout.decode("utf-8")
        if b"not available" in result.stderr or not result.stderr.strip():
            return ""
        raise SessionError("xclip -o: " + result.stderr.decode("utf-8", "replace").strip())

    def clipboard_once_it_holds(self, expected, limit=STEP_LIMIT):
        return wait_for(self.clipboard, lambda text: text == expected, limit)

    def offer(self, text):
        """Puts text on the CLIPBOARD as another program would: an xclip
        that owns the selection until someone else takes it."""
        owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet"], env=self.environment(),
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._processes.append(owner)
        owner.stdin.write(text.encode("utf-8"))
        owner.stdin.close()
        if self.clipboard_once_it_holds(text) != text:
            raise SessionError("the clipboard did not take the offered text")
        # Wine looks at the X selection again only when it last looked
        # two seconds or more before: a paste sooner would paste what it saw
        # then. A person's paste comes once Windows programs see the text.
        if self.windows_clipboard_once_it_holds(text) != text:
            raise SessionError("Wine's clipboard did not take the offered text")

    def windows_clipboard_once_it_holds(self, expected, limit=STEP_LIMIT):
        return wait_for(lambda: self.probe("clipboard").stdout.decode("utf-8"), lambda text: text == expected, limit)

    def bells(self):
        """How many bells rang on the display since the session started."""
        with self._bells_lock:
            return self._bells

    def wait_for_bells(self, expected, limit=STEP_LIMIT):
        """Waits until at least expected bells rang; returns how many did."""
        wait_until(lambda: self.bells() >= expected, limit)
        return self.bells()

    def screenshot(self, keep_as=None):
        """The whole screen; with keep_as, also kept as a PNG for a look."""
        if keep_as:
            self.run(["import", "-silent", "-window", "root", str(artifact_path(keep_as))])
        ppm = self.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"]).stdout
        return Image(ppm)
