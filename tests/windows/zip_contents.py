#!/usr/bin/env python3
"""Checks the zip for use without installing: the exe and the licence, as
LICENSE.txt, at its top, with the bytes that were built, all entries dated
alike (the source's date).

    zip_contents.py ZIP EXE LICENSE
"""

import sys
import zipfile


def main():
    if len(sys.argv) != 4:
        sys.exit(f"usage: {sys.argv[0]} ZIP EXE LICENSE")
    archive, exe, licence = sys.argv[1:]
    failures = []
    with zipfile.ZipFile(archive) as z:
        entries = z.infolist()
        names = [entry.filename for entry in entries]
        if sorted(names) != ["LICENSE.txt", "dms2dd.exe"]:
            failures.append(f"entries {names}, expected dms2dd.exe and LICENSE.txt")
        for name, source in (("dms2dd.exe", exe), ("LICENSE.txt", licence)):
            with open(source, "rb") as original:
                if name in names and z.read(name) != original.read():
                    failures.append(f"{name} is not {source}")
        dates = {entry.date_time for entry in entries}
        if len(dates) != 1:
            failures.append(f"the entries carry different dates: {sorted(dates)}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
