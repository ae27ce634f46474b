"""Closes an X window as its title bar's close button would, by sending it
WM_DELETE_WINDOW, for a display with no window manager to do it.

    python3 helpers/chiudifinestra.py WINDOW_ID
"""

import sys

from Xlib import X, display, protocol

if len(sys.argv) != 2:
    sys.exit(__doc__)
schermo = display.Display()
finestra = schermo.create_resource_object("window", int(sys.argv[1]))
chiusura = schermo.intern_atom("WM_DELETE_WINDOW")
if chiusura not in (finestra.get_wm_protocols() or []):
    sys.exit("the window does not take WM_DELETE_WINDOW")
finestra.send_event(protocol.event.ClientMessage(
    window=finestra, client_type=schermo.intern_atom("WM_PROTOCOLS"),
    data=(32, [chiusura, X.CurrentTime, 0, 0, 0])))
schermo.flush()
