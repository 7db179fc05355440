// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The number value of a text: its leading decimal number (an optional sign, digits, an optional
// fraction), or 0 when the text does not begin with one. "3.7.1" is 3.7, "3.10" is 3.1.
double numberValue(const QString &text);
