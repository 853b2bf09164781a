# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The measurements' private X server: scripts/private-xserver as a context manager.

The server chooses its own display and does not reset between the games started on it; see the
script for why.
"""

import os
import signal
import subprocess
import sys

SCRIPT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "scripts",
                      "private-xserver")


class PrivateXServer:
    def __init__(self, size="1024x768"):
        self.size = size
        self.display = None
        self.pid = None

    def __enter__(self):
        started = subprocess.run([SCRIPT, self.size], capture_output=True, text=True)
        if started.returncode != 0:
            sys.exit(f"{os.path.basename(sys.argv[0])}: {started.stderr.strip()}")
        self.display, pid = started.stdout.split()
        self.pid = int(pid)
        return self

    def __exit__(self, *exc):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
