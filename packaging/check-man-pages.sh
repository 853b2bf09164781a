#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Formats each manual page with every warning switched on; any warning fails the check (groff
# itself only reports them and exits 0).
set -euo pipefail
status=0
for page in "$@"; do
  warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "$warnings"
    status=1
  fi
done
exit $status
