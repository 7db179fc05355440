// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/run/batchchoices.h"

// The main window's choices as a test sets them; the run reads them anew on every call.
class TestChoices : public BatchChoices
{
public:
    QString folder; // plain, with its final "/"
    // Independent of the folder: ticking this does not clear it, and both are reported to whoever
    // asks.
    bool saveInSource = false;
    bool autoCrop = true;
    bool lowPriority = false;
    // The values from here on are starting points; a test sets only those it is about, directly
    // and before the call that should see them.
    ExistingOutput whenExists = ExistingOutput::Skip;
    bool keepDate = true;
    bool takeSubtitles = true;
    CheckedSource sourceAfterCheck = CheckedSource::Keep;
    UserCommand afterEachFile;
    UserCommand afterBatch;
    int triesAgain = 0;

    // The getters hand back the fields as they stand: a missing final "/" is not added here, and a
    // value changed between two calls shows in the second.
    QString outputFolder() const override { return folder; }
    bool saveInSourceTicked() const override { return saveInSource; }
    bool autoCropTicked() const override { return autoCrop; }
    bool lowPriorityTicked() const override { return lowPriority; }
    ExistingOutput whenOutputExists() const override { return whenExists; }
    bool keepSourceDate() const override { return keepDate; }
    bool takeSubtitlesBeside() const override { return takeSubtitles; }
    CheckedSource checkedSource() const override { return sourceAfterCheck; }
    UserCommand commandAfterEachFile() const override { return afterEachFile; }
    UserCommand commandAfterBatch() const override { return afterBatch; }
    int timesToTryAgain() const override { return triesAgain; }
};
