#pragma once

#include <QUrl>

// The help page shipped with the program: share/zerlinth/help/index.html
// beside the folder of the executable, the same in the build tree and in an
// installed tree.
QUrl helpPageUrl();
