#!/usr/bin/env python3
"""Prints "ready" once it listens, then "bell" for every bell rung on the
display in DISPLAY: the X server's XKB bell notifications, which a program
rings with XBell (Wine's MessageBeep does). Ends when its standard input
closes."""

import ctypes
import ctypes.util
import os
import select
import sys

XKB_USE_CORE_KBD = 0x0100
XKB_BELL_NOTIFY = 8
XKB_BELL_NOTIFY_MASK = 1 << XKB_BELL_NOTIFY


class XkbAnyEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("time", ctypes.c_ulong),
        ("xkb_type", ctypes.c_int),
        ("device", ctypes.c_uint),
    ]


class XEvent(ctypes.Union):
    # An XEvent is 24 longs whatever its kind.
    _fields_ = [("any", XkbAnyEvent), ("pad", ctypes.c_long * 24)]


def main():
    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 5
    xlib.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
    xlib.XPending.argtypes = [ctypes.c_void_p]
    xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]

    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("bell_listener: cannot open display " + os.environ.get("DISPLAY", "(unset)"))
    opcode, event_base, error_base = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
    major, minor = ctypes.c_int(1), ctypes.c_int(0)
    if not xlib.XkbQueryExtension(display, ctypes.byref(opcode), ctypes.byref(event_base),
                                  ctypes.byref(error_base), ctypes.byref(major), ctypes.byref(minor)):
        sys.exit("bell_listener: the X server has no XKB")
    xlib.XkbSelectEvents(display, XKB_USE_CORE_KBD, XKB_BELL_NOTIFY_MASK, XKB_BELL_NOTIFY_MASK)
    xlib.XFlush(display)
    print("ready", flush=True)

    connection = xlib.XConnectionNumber(display)
    event = XEvent()
    while True:
        readable, _, _ = select.select([connection, sys.stdin], [], [])
        if sys.stdin in readable and not sys.stdin.buffer.read1(4096):
            return
        while xlib.XPending(display):
            xlib.XNextEvent(display, ctypes.byref(event))
            if event.any.type == event_base.value and event.any.xkb_type == XKB_BELL_NOTIFY:
                print("bell", flush=True)


if __name__ == "__main__":
    main()
