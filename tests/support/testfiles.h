#pragma once

#include <QByteArray>
#include <QString>

namespace TestFiles {

// The whole content of a file, or "<missing>" when it cannot be read, so that a comparison with
// the expected content names the reason.
QByteArray contentOf(const QString &path);

} // namespace TestFiles
