# SPDX-FileCopyrightText: 2026 The Zerlinth developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Loaded by the screen reader at its start as the user's customizations:
# every utterance it speaks is also written, a line each and at once, to the
# file that ZERLINTH_SPOKEN names, so that the test can follow what it says.
import logging
import os

_spoken = logging.FileHandler(os.environ["ZERLINTH_SPOKEN"], encoding="utf-8")
_spoken.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(_spoken)
