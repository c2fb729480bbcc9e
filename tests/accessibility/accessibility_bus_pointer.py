"""Names an accessibility bus on the D-Bus session it runs in, as the
accessibility bus launcher does: org.a11y.Bus hands out the bus's address,
and org.a11y.Status says a screen reader is on. Started once a program is
already running on that session, it is how that program's toolkit learns of
a screen reader only after its window has appeared.

Usage: accessibility_bus_pointer.py ADDRESS (ends when terminated)
"""

import sys

from gi.repository import Gio, GLib

INTERFACES = """
<node>
  <interface name="org.a11y.Bus">
    <method name="GetAddress"><arg type="s" direction="out"/></method>
  </interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="read"/>
    <property name="ScreenReaderEnabled" type="b" access="read"/>
  </interface>
</node>
"""


def main():
    address = sys.argv[1]
    bus, status = Gio.DBusNodeInfo.new_for_xml(INTERFACES).interfaces
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    session.register_object("/org/a11y/bus", bus,
                            lambda *call: call[-1].return_value(GLib.Variant("(s)", (address,))), None, None)
    session.register_object("/org/a11y/bus", status, None, lambda *get: GLib.Variant("b", True), None)
    # The name last: a program watching for it finds everything in place.
    Gio.bus_own_name_on_connection(session, "org.a11y.Bus", Gio.BusNameOwnerFlags.NONE, None, None)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
