"""Closes an X window as its title bar's close button would, by sending it
WM_DELETE_WINDOW, for a display with no window manager to do it.

    python3 helpers/chiudifinestra.py WINDOW_ID
"""

import sys

from Xlib import X, display, protocol

if len(sys.argv) != 2:
    sys.exit(__doc__)
d = display.Display()
w = d.create_resource_object("window", int(sys.argv[1]))
delete = d.intern_atom("WM_DELETE_WINDOW")
if delete not in (w.get_wm_protocols() or []):
    sys.exit("the window does not take WM_DELETE_WINDOW")
w.send_event(protocol.event.ClientMessage(
    window=w, client_type=d.intern_atom("WM_PROTOCOLS"),
    data=(32, [delete, X.CurrentTime, 0, 0, 0])))
d.flush()
