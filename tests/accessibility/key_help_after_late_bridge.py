"""What a blind user hears when the program learns that a screen reader runs
only after its window has appeared and been made active by the window
manager, as happens when the toolkit's bridge is slow to come on: the
screen reader is never told the window became active, and the key help is
still said, once, by the time the first key pressed has moved the focus.

Runs inside its own D-Bus session (see spoken_by_orca.sh), like
spoken_by_orca.py, and gives the program a session bus of its own on which
the accessibility bus is named only once the window is active.

Usage: key_help_after_late_bridge.py PATH/TO/dms2dd SCRATCH_FOLDER
"""

import os
import subprocess
import sys

from desktop_session import Failure, run, start_x_server, wait_for_accessibility_bus
from refusal_over_atspi import Client
from spoken_by_orca import (KEY_HELP, START_LIMIT, confine, focused_by_window_manager, keys, start_orca,
                            start_window_manager)


def check(program, scratch, processes):
    confine(scratch)
    os.environ["DISPLAY"] = start_x_server(processes)
    processes.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    accessibility_bus = wait_for_accessibility_bus(START_LIMIT)
    start_window_manager(scratch, processes)
    speech = start_orca(scratch, processes)

    # The program's session bus names no accessibility bus yet: the toolkit
    # waits for one.
    program_session = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                                       stdout=subprocess.PIPE, text=True)
    processes.append(program_session)
    program_bus = program_session.stdout.readline().strip()
    if not program_bus:
        raise Failure("the program's session bus did not start")
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", DBUS_SESSION_BUS_ADDRESS=program_bus)
    for forced in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "AT_SPI_BUS_ADDRESS"):
        environment.pop(forced, None)
    start = speech.mark()
    processes.append(subprocess.Popen([program], env=environment))
    focused_by_window_manager("Form1")

    # Only now does the program learn of the screen reader's bus.
    processes.append(subprocess.Popen(
        ["/usr/bin/python3", os.path.join(os.path.dirname(os.path.abspath(__file__)), "accessibility_bus_pointer.py"),
         accessibility_bus], env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=program_bus)))
    # Once the program is on the screen reader's bus, the user presses Tab:
    # Orca 43 hears the key help as the program learns of it, Orca 48 as it
    # finds the window at the first key. By the time Orca speaks the focus
    # Tab moved, it has said all it had to say of the window.
    Client().application("dms2dd")
    mark = speech.mark()
    keys("Tab")
    moved = speech.wait_for("the minutes field after Tab", lambda line: line.startswith("Minutes"), after=mark)
    speech.expect_once("the key help", lambda line: KEY_HELP in line, start, moved)

    print("--- what Orca spoke ---")
    for line in speech.lines:
        print(line)


def main():
    program = os.path.abspath(sys.argv[1])
    scratch = os.path.abspath(sys.argv[2])
    return run(lambda processes: check(program, scratch, processes),
               "Orca speaks the key help once when the program learns of it late")


if __name__ == "__main__":
    sys.exit(main())
