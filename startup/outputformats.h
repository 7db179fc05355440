// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class App;

// Appends the offered output extensions, with their dots, in pop-up order.
void fillExtensions(App &app);

// The row that the output-format pop-up selects: the first entry that is not a separator, or -1.
int firstExtensionRow(const QStringList &extensions);
