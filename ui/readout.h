// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QString;

// Shows a text that the program rewrites (a status, a path, a count) in a label. Its accessible
// name is the text exactly as shown (Qt's own name for a label drops every "&"), and setting it
// tells screen readers of the change.
void showReadout(QLabel *label, const QString &text);
