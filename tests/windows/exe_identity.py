#!/usr/bin/env python3
"""Checks the built Windows exe from outside, as Windows will read it: its
format, the DLLs it needs, its version resource, its manifest and its icon.

    exe_identity.py CHECK EXE OBJDUMP WRESTOOL

CHECK is one of format, imports, version, manifest, icon. OBJDUMP is
MinGW-w64's objdump, WRESTOOL is wrestool from icoutils. The expected values
are written here as literals, never read from the build.
"""

import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

# DLLs that are part of Windows 10 and 11 themselves. A DLL outside this list
# (the MinGW C++ runtime, winpthread, a redistributable) would have to be
# shipped beside the exe, which the exe is built not to need.
SYSTEM_DLLS = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "comdlg32.dll",
    "ole32.dll", "oleaut32.dll", "oleacc.dll", "uiautomationcore.dll",
    "advapi32.dll", "shell32.dll", "shlwapi.dll", "uxtheme.dll", "dwmapi.dll",
    "imm32.dll", "version.dll", "msvcrt.dll",
}

# System DLLs the exe loads only once its window is on screen, for screen
# readers: named in its import table, Windows would load them, and COM's
# own (rpcrt4 and the rest), before main.
LOADED_LATER = {
    "ole32.dll", "oleaut32.dll", "oleacc.dll", "uiautomationcore.dll",
    "combase.dll", "rpcrt4.dll",
}

VERSION_STRINGS = {
    "FileDescription": "Conversion D M S => D.ddd",
    "FileVersion": "1.0.0.0",
    "InternalName": "dms2dd",
    "LegalCopyright": "Copyright (c) 2026 The dms2dd authors",
    "OriginalFilename": "dms2dd.exe",
    "ProductName": "dms2dd",
    "ProductVersion": "1.0.0.0",
}

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24

failures = []


def expect(condition, message):
    if not condition:
        failures.append(message)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True).stdout


class Resources:
    def __init__(self, wrestool, exe):
        self.wrestool, self.exe = wrestool, exe
        listing = run(wrestool, "--list", exe).decode()
        # --type=3 --name=1 --language=1036 [type=icon offset=... size=...]
        self.entries = [
            (int(m[1]), m[2]) for m in
            re.finditer(r"--type=(\d+) --name=(\S+) --language=\S+", listing)]

    def names(self, rtype):
        return [name for t, name in self.entries if t == rtype]

    def raw(self, rtype, name):
        return run(self.wrestool, "--extract", "--raw",
                   f"--type={rtype}", f"--name={name}", self.exe)


def check_format(exe, objdump, _wrestool):
    header = run(objdump, "-f", exe).decode()
    private = run(objdump, "-p", exe).decode()
    expect("file format pei-i386" in header, "not a 32-bit PE for i386:\n" + header)
    expect(re.search(r"^Magic\s+010b\s+\(PE32\)$", private, re.M),
           "optional header is not PE32")
    expect(re.search(r"^Subsystem\s+00000002\s+\(Windows GUI\)$", private, re.M),
           "subsystem is not Windows GUI (a console would open with the window)")


def check_imports(exe, objdump, _wrestool):
    private = run(objdump, "-p", exe).decode()
    dlls = {m.lower() for m in re.findall(r"^\s*DLL Name: (\S+)$", private, re.M)}
    expect("kernel32.dll" in dlls and "user32.dll" in dlls,
           f"the import table lists no Windows DLLs: {sorted(dlls)}")
    foreign = sorted(dlls - SYSTEM_DLLS)
    expect(not foreign, f"imports DLLs that Windows does not have: {foreign}")
    early = sorted(dlls & LOADED_LATER)
    expect(not early, f"imports DLLs it is built to load after its first frame: {early}")


def parse_version_block(data, offset=0):
    """One VS_VERSIONINFO-style node: (key, value, children)."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    pos = offset + 6
    key_end = pos
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[pos:key_end].decode("utf-16-le")
    pos = (key_end + 2 + 3) & ~3
    size = value_length * 2 if value_type == 1 else value_length
    value = data[pos:pos + size]
    if value_type == 1:
        value = value.decode("utf-16-le").rstrip("\0")
    pos = (pos + size + 3) & ~3
    children = []
    while pos < end:
        child = parse_version_block(data, pos)
        children.append(child[:3])
        pos = (pos + child[3] + 3) & ~3
    return key, value, children, length


def check_version(exe, _objdump, wrestool):
    resources = Resources(wrestool, exe)
    expect(resources.names(RT_VERSION) == ["1"],
           f"version resources: {resources.names(RT_VERSION)}, expected one, named 1")
    if failures:
        return
    key, fixed, children, _ = parse_version_block(resources.raw(RT_VERSION, 1))
    expect(key == "VS_VERSION_INFO", f"version resource key {key!r}")
    (signature, _struct_version, file_ms, file_ls, product_ms, product_ls,
     _mask, flags, _os, file_type, _subtype, _date_ms, _date_ls) = \
        struct.unpack("<13I", fixed)
    expect(signature == 0xFEEF04BD, "no VS_FIXEDFILEINFO")

    def dotted(ms, ls):
        return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
    expect(dotted(file_ms, file_ls) == "1.0.0.0",
           f"binary file version {dotted(file_ms, file_ls)}")
    expect(dotted(product_ms, product_ls) == "1.0.0.0",
           f"binary product version {dotted(product_ms, product_ls)}")
    expect(file_type == 1, f"file type {file_type}, expected VFT_APP")
    expect(flags == 0, f"file flags {flags:#x}, expected a release build's 0")

    blocks = {child[0]: child for child in children}
    string_tables = blocks.get("StringFileInfo", (None, None, []))[2]
    expect([t[0] for t in string_tables] == ["040C04B0"],
           f"string tables {[t[0] for t in string_tables]}, expected French in Unicode")
    if string_tables:
        strings = {k: v for k, v, _ in string_tables[0][2]}
        expect(strings == VERSION_STRINGS,
               f"version strings:\n  got      {strings}\n  expected {VERSION_STRINGS}")
    variables = {k: v for k, v, _ in blocks.get("VarFileInfo", (None, None, []))[2]}
    expect(variables.get("Translation") == struct.pack("<HH", 0x040C, 1200),
           f"Translation {variables.get('Translation')!r}, expected 0x040C, 1200")


ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"


def check_manifest(exe, _objdump, wrestool):
    resources = Resources(wrestool, exe)
    # Windows reads the manifest of an exe from RT_MANIFEST 1 only; a second
    # one (such as the toolchain's default) would be a doubt about which wins.
    expect(resources.names(RT_MANIFEST) == ["1"],
           f"manifest resources: {resources.names(RT_MANIFEST)}, expected one, named 1")
    if failures:
        return
    root = ET.fromstring(resources.raw(RT_MANIFEST, 1))
    expect(root.tag == ASM_V1 + "assembly", f"manifest root {root.tag}")

    controls = [
        identity.attrib for identity in root.iterfind(
            f"{ASM_V1}dependency/{ASM_V1}dependentAssembly/{ASM_V1}assemblyIdentity")
        if identity.get("name") == "Microsoft.Windows.Common-Controls"]
    expect(controls == [{
        "type": "win32", "name": "Microsoft.Windows.Common-Controls",
        "version": "6.0.0.0", "processorArchitecture": "*",
        "publicKeyToken": "6595b64144ccf1df", "language": "*"}],
        f"common controls dependency: {controls}")

    # Windows ignores these settings in any other namespace than their own.
    texts = {
        "dpiAware": [e.text.strip() for e in root.iter(SETTINGS_2005 + "dpiAware")],
        "dpiAwareness": [e.text.strip() for e in root.iter(SETTINGS_2016 + "dpiAwareness")],
    }
    expect(texts == {"dpiAware": ["true/pm"], "dpiAwareness": ["PerMonitorV2, PerMonitor"]},
           f"DPI awareness: {texts}")

    levels = [e.attrib for e in root.iter(ASM_V3 + "requestedExecutionLevel")]
    expect(levels == [{"level": "asInvoker", "uiAccess": "false"}],
           f"execution level: {levels}")

    systems = [e.get("Id") for e in root.iter(COMPATIBILITY + "supportedOS")]
    expect(systems == ["{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"],
           f"supported systems: {systems}, expected Windows 10 and 11")


PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def image_size(image):
    """Width and height of an RT_ICON image, PNG or DIB (twice as high)."""
    if image.startswith(PNG_SIGNATURE):
        width, height = struct.unpack_from(">II", image, 16)
        return "png", width, height
    header_size, width, height = struct.unpack_from("<Iii", image, 0)
    if header_size != 40:
        return "unknown", 0, 0
    return "dib", width, height // 2


def check_icon(exe, _objdump, wrestool):
    resources = Resources(wrestool, exe)
    # Explorer and the shortcuts show the exe's first icon group.
    expect(resources.names(RT_GROUP_ICON) == ["1"],
           f"icon groups: {resources.names(RT_GROUP_ICON)}, expected one, named 1")
    if failures:
        return
    group = resources.raw(RT_GROUP_ICON, 1)
    _reserved, kind, count = struct.unpack_from("<HHH", group, 0)
    expect(kind == 1, f"group type {kind}, expected an icon")
    sizes = []
    for index in range(count):
        width, height, _colors, _reserved, _planes, bits, _bytes, image_id = \
            struct.unpack_from("<BBBBHHIH", group, 6 + 14 * index)
        width, height = width or 256, height or 256
        sizes.append(width)
        expect(width == height, f"icon {image_id} is {width}x{height}")
        expect(bits == 32, f"icon {image_id} has {bits} bits, expected 32 with alpha")
        kind, real_width, real_height = image_size(resources.raw(RT_ICON, image_id))
        expect((real_width, real_height) == (width, height),
               f"icon {image_id} listed as {width}x{height} holds a {kind} "
               f"of {real_width}x{real_height}")
        if width == 256:
            expect(kind == "png", "the 256 px icon is not PNG-compressed")
    expect(sorted(sizes) == [16, 24, 32, 48, 256], f"icon sizes {sorted(sizes)}")


CHECKS = {
    "format": check_format,
    "imports": check_imports,
    "version": check_version,
    "manifest": check_manifest,
    "icon": check_icon,
}


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in CHECKS:
        sys.exit(f"usage: {sys.argv[0]} {{{','.join(CHECKS)}}} EXE OBJDUMP WRESTOOL")
    check, exe, objdump, wrestool = sys.argv[1:]
    CHECKS[check](exe, objdump, wrestool)
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
