// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>

// The help page shipped with the program, zerlinth/help/index.html, looked
// up as desktop programs look up their data: in the XDG data folders
// (XDG_DATA_HOME, then XDG_DATA_DIRS), then under the install prefix the
// program was built for, then in share/ beside the executable's folder (the
// build tree, or an installed tree that was moved). Empty when there is none.
QUrl helpPageUrl();
