// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// A picture of the program from "<name>.png" in the resource folder, with "<name>@2x.png" or
// "<name>@3x.png" where the screen's pixel density asks for it, kept until the program ends.
const QIcon &picture(const QString &name);
