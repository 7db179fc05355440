// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/readout.h"

#include <QLabel>

void showReadout(QLabel *label, const QString &text)
{
    // Only a change is news for a screen reader.
    if (label->text() == text && label->accessibleName() == text)
        return;
    label->setText(text);
    label->setAccessibleName(text);
}
