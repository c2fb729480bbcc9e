#!/usr/bin/env python3
"""Installs the MSI into a Wine prefix of this test's own, the way IT would
(msiexec /qn), and uninstalls it the same way, checking that nothing of it
is left. Two scenarios:

    installer_test.py install MSI EXE SCRATCH
        checks what Windows shows of the installed product and opens the
        program from its Start menu entry (in an X server of its own, the
        first free of :67 to :69, with openbox);
    installer_test.py upgrade MSI NEXT_MSI SCRATCH
        installs NEXT_MSI, the same product at the next version, over MSI:
        it replaces it, and MSI then refuses to replace it back.

EXE is the exe MSI should install (the same bytes). SCRATCH is a folder the
test may empty and use: the prefix, a home of its own (so that Wine's menu
and icon export cannot reach the real one) and the logs.
"""

import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import time

DISPLAYS = (67, 68, 69)
# Limits for the steps that wait; each ends a hang, none measures time.
PREFIX_LIMIT = 300
MSIEXEC_LIMIT = 180
WINDOW_LIMIT = 60
START_LIMIT = 15

EXPECTED_EXE = "drive_c/Program Files/dms2dd/dms2dd.exe"
EXPECTED_LICENSE = "drive_c/Program Files/dms2dd/LICENSE.txt"
SHORTCUT_NAME = "Conversion D M S.lnk"
# The Start menu of all users, where Windows puts a per-machine shortcut, and
# the user's own, where Wine 8's msi puts it whatever ALLUSERS says.
SHORTCUT_FOLDERS = (
    "drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs",
    "drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs",
)
SHORTCUT_TARGET = r"C:\Program Files\dms2dd\dms2dd.exe"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
PRODUCTS_KEY = r"HKLM\Software\Classes\Installer\Products"
EXPECTED_ENTRY = {
    "DisplayName": "dms2dd",
    "DisplayVersion": "1.0.0.0",
    "Publisher": "The dms2dd authors",
}
# Windows Installer's own folders and keys, which it makes on its first
# install and keeps (a Windows has them from the start); left empty, they
# hold nothing of the product's.
INSTALLER_OWN_FOLDERS = {"drive_c/windows/Installer"}
INSTALLER_OWN_KEYS = {
    r"Software\Classes\Installer\Features",
    r"Software\Classes\Installer\Products",
    r"Software\Classes\Installer\UpgradeCodes",
    r"Software\Microsoft\Windows\CurrentVersion\Installer\UpgradeCodes",
    r"Software\Microsoft\Windows\CurrentVersion\Installer\UserData\S-1-5-18\Components",
    r"Software\Microsoft\Windows\CurrentVersion\Installer\UserData\S-1-5-18\Products",
}


class Failure(Exception):
    pass


class Session:
    def __init__(self, scratch):
        self.scratch = scratch
        self.prefix = os.path.join(scratch, "prefix")
        self.processes = []
        home = os.path.join(scratch, "home")
        os.makedirs(home)
        self.env = dict(
            os.environ,
            WINEPREFIX=self.prefix, WINEARCH="win32", WINEDEBUG="-all",
            # No offer to install Mono or Gecko, and no export of the Start
            # menu entries to the desktop's menus.
            WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
            HOME=home, XDG_DATA_HOME=os.path.join(home, ".local/share"),
            XDG_CONFIG_HOME=os.path.join(home, ".config"),
            XDG_CACHE_HOME=os.path.join(home, ".cache"))
        self.log = open(os.path.join(scratch, "wine.log"), "ab")

    def run(self, command, limit, check=True):
        try:
            done = subprocess.run(command, env=self.env, stdout=subprocess.PIPE,
                                  stderr=self.log, timeout=limit)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(command)} did not end within {limit} s")
        if check and done.returncode != 0:
            raise Failure(f"{' '.join(command)} ended with status {done.returncode}")
        return done

    def settle(self):
        """Waits until Wine's server has ended, which writes the registry
        to the prefix's files."""
        self.run(["wineserver", "--wait"], MSIEXEC_LIMIT)

    def start(self, command, **options):
        process = subprocess.Popen(command, env=self.env, stdout=self.log,
                                   stderr=self.log, **options)
        self.processes.append(process)
        return process

    def end(self):
        subprocess.run(["wineserver", "--kill"], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()


def start_display(session):
    for number in DISPLAYS:
        read_end, write_end = os.pipe()
        server = session.start(
            ["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0",
             "1024x768x24", "-nolisten", "tcp"], pass_fds=[write_end])
        os.close(write_end)
        # The number and its newline may come in two writes: the pipe stays
        # open until the newline, or Xvfb would stop on a broken pipe.
        named = b""
        while not named.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            named += chunk
        os.close(read_end)
        if named.strip() == str(number).encode():
            session.env["DISPLAY"] = f":{number}"
            return
        server.wait()
    raise Failure(f"no free X display among {DISPLAYS}")


def start_window_manager(session):
    """openbox focuses a new window itself and closes the active one on
    Alt+F4, as a desktop does."""
    manager = session.start(["openbox", "--sm-disable"])
    deadline = time.monotonic() + START_LIMIT
    while time.monotonic() < deadline and manager.poll() is None:
        root = session.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], START_LIMIT, check=False)
        if b"window id" in root.stdout:
            return
        time.sleep(0.1)
    raise Failure("openbox did not take the screen")


def snapshot(session):
    """Every path in the prefix, and every key and value of its registry."""
    paths = set()
    for folder, folders, files in os.walk(session.prefix):
        relative = os.path.relpath(folder, session.prefix)
        for name in folders + files:
            paths.add(os.path.normpath(os.path.join(relative, name)))
    registry = set()
    for hive in ("system.reg", "user.reg", "userdef.reg"):
        key = None
        with open(os.path.join(session.prefix, hive), encoding="utf-8", errors="replace") as text:
            entry = ""
            for line in text:
                line = line.rstrip("\n")
                if entry.endswith("\\"):
                    entry = entry[:-1] + line.strip()
                else:
                    entry = line
                if entry.endswith("\\"):
                    continue
                if entry.startswith("["):
                    key = entry[1:entry.rindex("]")].replace("\\\\", "\\")
                    registry.add((hive, key, None))
                elif entry and key and not entry.startswith(("#", ";")):
                    registry.add((hive, key, entry))
    return paths, registry


def reg_query(session, key):
    """The keys below `key` (all levels), each with its values by name."""
    done = session.run(["wine", "reg", "query", key, "/s"], START_LIMIT * 4, check=False)
    keys, current = {}, None
    for line in done.stdout.decode("utf-8", "replace").splitlines():
        line = line.rstrip("\r")
        if line.startswith("HKEY_"):
            current = keys.setdefault(line, {})
        elif line.startswith("    ") and current is not None:
            parts = line.strip().split("    ")
            current[parts[0]] = parts[2] if len(parts) > 2 else ""
    return keys


def unix_path(session, windows_path):
    done = session.run(["winepath", "--unix", windows_path], START_LIMIT * 4)
    return done.stdout.decode().strip()


def check_installed(session, exe):
    installed = os.path.join(session.prefix, EXPECTED_EXE)
    if not os.path.isfile(installed):
        raise Failure(f"no {EXPECTED_EXE} after the install")
    with open(installed, "rb") as a, open(exe, "rb") as b:
        if a.read() != b.read():
            raise Failure(f"{EXPECTED_EXE} is not the exe that was built")
    if not os.path.isfile(os.path.join(session.prefix, EXPECTED_LICENSE)):
        raise Failure(f"no {EXPECTED_LICENSE} after the install")
    print("ok: the exe and its licence are in Program Files")


def find_shortcut(session):
    found = []
    for folder in SHORTCUT_FOLDERS:
        found += glob.glob(os.path.join(session.prefix, folder, SHORTCUT_NAME))
    if len(found) != 1:
        raise Failure(f"expected one Start menu entry {SHORTCUT_NAME!r}, found {found}")
    with open(found[0], "rb") as link:
        content = link.read()
    # A shell link holds its target's path as ANSI text or UTF-16.
    if (SHORTCUT_TARGET.encode("latin-1") not in content
            and SHORTCUT_TARGET.encode("utf-16-le") not in content):
        raise Failure(f"the Start menu entry does not lead to {SHORTCUT_TARGET}")
    print(f"ok: Start menu entry {os.path.relpath(found[0], session.prefix)}")
    return found[0]


def uninstall_entries(session):
    """The uninstall keys named dms2dd, each with its values."""
    return [(key, values) for key, values in reg_query(session, UNINSTALL_KEY).items()
            if values.get("DisplayName") == EXPECTED_ENTRY["DisplayName"]]


def product_code(key):
    return key.rsplit("\\", 1)[1]


def check_apps_and_features(session):
    """Returns the product code, the name of the product's uninstall key."""
    entries = uninstall_entries(session)
    if len(entries) != 1:
        raise Failure(f"expected one uninstall entry named dms2dd, found {len(entries)}")
    key, values = entries[0]
    for name, expected in EXPECTED_ENTRY.items():
        if values.get(name) != expected:
            raise Failure(f"{key} {name} is {values.get(name)!r}, expected {expected!r}")
    # Windows Installer registers ARPPRODUCTICON as the product's icon, the
    # one Apps and features shows; it must be an image Windows can read.
    products = [values for values in reg_query(session, PRODUCTS_KEY).values()
                if values.get("ProductName") == "dms2dd"]
    if len(products) != 1 or not products[0].get("ProductIcon"):
        raise Failure(f"no product icon registered: {products}")
    icon = unix_path(session, products[0]["ProductIcon"])
    with open(icon, "rb") as image:
        reserved, kind, count = struct.unpack("<HHH", image.read(6))
    if (reserved, kind) != (0, 1) or count == 0:
        raise Failure(f"the product icon {products[0]['ProductIcon']} is not an icon")
    print(f"ok: Apps and features lists dms2dd 1.0.0.0 with its icon ({key})")
    return product_code(key)


def check_opens(session, shortcut):
    """Opens the program from its Start menu entry, waits for its window and
    for the window manager to make it the active one, then closes it with
    Alt+F4 and waits for the program to end."""
    program = session.start(["wine", "start", "/wait", "/unix", shortcut])
    try:
        found = session.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Form1$"],
                            WINDOW_LIMIT)
    except Failure:
        raise Failure("the installed program showed no window titled Form1")
    window = found.stdout.split()[0]
    deadline = time.monotonic() + START_LIMIT
    while session.run(["xdotool", "getactivewindow"], START_LIMIT, check=False).stdout.strip() != window:
        if time.monotonic() > deadline:
            raise Failure("the window manager did not make the window active")
        time.sleep(0.1)
    if shutil.which("import"):
        subprocess.run(["import", "-silent", "-window", "root",
                        os.path.join(session.scratch, "window.png")], env=session.env, check=False)
    session.run(["xdotool", "key", "alt+F4"], START_LIMIT)
    try:
        status = program.wait(timeout=WINDOW_LIMIT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end when its window was closed")
    if status != 0:
        raise Failure(f"the program ended with status {status}")
    print("ok: the installed program opened its window and closed on Alt+F4")


def packed_guid(guid):
    """A GUID as Windows Installer writes it in its key names."""
    digits = guid.strip("{}").replace("-", "")
    swapped = "".join(digits[i + 1] + digits[i] for i in range(16, 32, 2))
    return digits[7::-1] + digits[11:7:-1] + digits[15:11:-1] + swapped


def check_nothing_left(before, after, product_codes):
    """Whatever the uninstall left that was not there before the install,
    except Windows Installer's own empty folders and keys, and values that
    Wine changes in its own keys (a driver's date) and that name nothing of
    the product's."""
    markers = ["dms2dd", "conversion d m s"]
    for code in product_codes:
        markers += [code.strip("{}").lower(), packed_guid(code).lower()]

    def ours(*texts):
        return any(marker in (text or "").lower() for text in texts for marker in markers)

    after_paths, after_registry = after
    after_keys = {(hive, key) for hive, key, _ in after_registry}
    new_keys = after_keys - {(hive, key) for hive, key, _ in before[1]}

    def empty_key(hive, key):
        return not any(h == hive and (k == key and v is not None or k.startswith(key + "\\"))
                       for h, k, v in after_registry)

    def empty_folder(path):
        return not any(p.startswith(path + "/") for p in after_paths)

    left = [f"  file {p}" for p in sorted(after_paths - before[0])
            if not (p in INSTALLER_OWN_FOLDERS and empty_folder(p))]
    for hive, key, value in sorted(after_registry - before[1], key=str):
        if (hive, key) in new_keys:
            if value is None and key in INSTALLER_OWN_KEYS and empty_key(hive, key):
                continue
        elif not ours(key, value):
            continue
        left.append(f"  {hive} [{key}] {value or ''}")
    if left:
        raise Failure("the uninstall left these behind:\n" + "\n".join(left))
    print("ok: the uninstall left no file, shortcut or registry entry behind")


def prepare(session, with_display):
    if with_display:
        start_display(session)
        start_window_manager(session)
    session.run(["wineboot", "--init"], PREFIX_LIMIT)
    session.settle()
    return snapshot(session)


def install(session, msi, check=True):
    done = session.run(["wine", "msiexec", "/i", msi, "/qn"], MSIEXEC_LIMIT, check=check)
    if check:
        print(f"ok: msiexec /i {os.path.basename(msi)} /qn ended with status 0")
    return done.returncode


def uninstall(session, msi):
    session.run(["wine", "msiexec", "/x", msi, "/qn"], MSIEXEC_LIMIT)
    print(f"ok: msiexec /x {os.path.basename(msi)} /qn ended with status 0")
    session.settle()


def scenario_install(session, msi, exe):
    before = prepare(session, with_display=True)
    install(session, msi)
    check_installed(session, exe)
    shortcut = find_shortcut(session)
    code = check_apps_and_features(session)
    check_opens(session, shortcut)
    uninstall(session, msi)
    check_nothing_left(before, snapshot(session), [code])


def only_version(session):
    entries = uninstall_entries(session)
    if len(entries) != 1:
        raise Failure(f"expected one uninstall entry named dms2dd, found "
                      f"{[values.get('DisplayVersion') for _, values in entries]}")
    return entries[0][1].get("DisplayVersion"), product_code(entries[0][0])


def scenario_upgrade(session, msi, next_msi):
    before = prepare(session, with_display=False)
    install(session, msi)
    _, first_code = only_version(session)
    install(session, next_msi)
    version, next_code = only_version(session)
    if version != "1.0.1.0" or next_code == first_code:
        raise Failure(f"after the upgrade: version {version}, product code {next_code}")
    if not os.path.isfile(os.path.join(session.prefix, EXPECTED_EXE)):
        raise Failure(f"no {EXPECTED_EXE} after the upgrade")
    print("ok: the next version replaced the installed one in Apps and features")
    status = install(session, msi, check=False)
    version, _ = only_version(session)
    if status == 0 or version != "1.0.1.0":
        raise Failure(f"installing the older version over the newer ended with status "
                      f"{status} and left version {version}")
    print(f"ok: the older version refused to replace the newer (status {status})")
    uninstall(session, next_msi)
    check_nothing_left(before, snapshot(session), [first_code, next_code])


def main():
    scenarios = {"install": scenario_install, "upgrade": scenario_upgrade}
    if len(sys.argv) != 5 or sys.argv[1] not in scenarios:
        sys.exit(f"usage: {sys.argv[0]} install MSI EXE SCRATCH\n"
                 f"       {sys.argv[0]} upgrade MSI NEXT_MSI SCRATCH")
    first, second, scratch = (os.path.abspath(a) for a in sys.argv[2:])
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    session = Session(scratch)
    try:
        scenarios[sys.argv[1]](session, first, second)
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        session.end()
    return 0


if __name__ == "__main__":
    sys.exit(main())
