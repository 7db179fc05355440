// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/options.h"

#include <QString>

// What the user chose in the main window for the converted files. Read anew on every call, so a
// box ticked during a run counts from the next file that the run plans.
class BatchChoices
{
public:
    virtual ~BatchChoices() = default;

    // The plain path of the output folder, with its final "/"; empty when none is chosen.
    virtual QString outputFolder() const = 0;
    virtual bool saveInSourceTicked() const = 0;
    virtual bool autoCropTicked() const = 0;
    // HandBrakeCLI runs at a low CPU and I/O priority, here and on other computers.
    virtual bool lowPriorityTicked() const = 0;
    // What becomes of an output path where a file already is.
    virtual ExistingOutput whenOutputExists() const = 0;
    // Whether each output gets its source's modification time.
    virtual bool keepSourceDate() const = 0;
    // Whether the subtitle files beside each source go into its result.
    virtual bool takeSubtitlesBeside() const = 0;
    // What becomes of each source whose result passed the check.
    virtual CheckedSource checkedSource() const = 0;
    // The programs of the user's own run after each file and after the batch.
    virtual UserCommand commandAfterEachFile() const = 0;
    virtual UserCommand commandAfterBatch() const = 0;
    // How many times a file whose failure may pass is tried again (0 to 3); none where the
    // choice is not offered.
    virtual int timesToTryAgain() const { return 0; }
};
