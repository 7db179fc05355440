// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbervalue.h"

#include <QRegularExpression>

double numberValue(const QString &text)
{
    // No exponent is read: "1e3" gives 1. A fraction may stand without leading digits, so ".5"
    // gives 0.5.
    static const QRegularExpression leadingNumber(
        QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    return match.hasMatch() ? match.captured().toDouble() : 0.0;
}
