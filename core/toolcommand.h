// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// How HandBrakeCLI starts, in plain words: the program (a path, or a name that the search path
// finds) and any words that come before the tool's own arguments, as in "flatpak run
// fr.handbrake.HandBrakeCLI".
struct ToolCommand
{
    QStringList words;

    ToolCommand() = default;
    // One program, by its plain path or name.
    explicit ToolCommand(const QString &program)
        : words{program}
    {}
    explicit ToolCommand(const QStringList &plainWords)
        : words(plainWords)
    {}

    bool isEmpty() const { return words.isEmpty(); }
    bool operator==(const ToolCommand &) const = default;
};
