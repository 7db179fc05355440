// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batchentry.h"

#include <QString>

// Why a file cannot be put on the batch list.
enum class NameProblem
{
    None,
    LineBreak,  // the shell drops a backslash-newline pair, and rows and reports break
    NotUnicode, // bytes that are not UTF-8 cannot become text and back unchanged
    Nul,        // no file's name holds one; a command line or a job would end there
};

// Checks an absolute plain path; looks at the file system only for names with undecodable bytes.
NameProblem nameProblemOf(const QString &plainPath);

// The batch list entry of a file given by its absolute plain path, with the subfolder of an
// added folder where it was found (plain, relative; empty when none).
BatchEntry makeFileEntry(const QString &plainPath, const QString &subfolder = {});
