// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder that holds the program's resources (the preset catalogue, the pictures, the about
// text): "resources" beside the executable in a build tree, or <prefix>/share/reelbatcher once
// installed. Returns the first of the two that exists, or the build-tree form when neither does.
QString resourceFolder();

// The same decision for a given executable folder, so that it can be tested.
QString resourceFolderFor(const QString &executableFolder);
