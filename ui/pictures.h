#pragma once

#include <QIcon>
#include <QString>

// A picture of the program, read on first use from "<name>.png", "<name>@2x.png" and
// "<name>@3x.png" in the resource folder and kept until the program ends. The toolkit draws the
// file that fits the screen's pixel density.
const QIcon &picture(const QString &name);
