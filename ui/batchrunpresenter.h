// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class App;
class BatchRun;
class MessagePresenter;
class Window1;
struct RunOutcome;

// Shows a batch run in the windows, wherever it runs: "Processing..." without buttons while it
// runs, the count of the list in the status line once its files are taken up, the row of each file
// taken up selected and scrolled into view, its progress below the message, and at the end the
// report in the message window or the finished text in the status line. Stop in the message window
// stops the run, Pause and Resume hold it and let it go on; a message window closed during the run
// comes back with the next file.
class BatchRunPresenter : public QObject
{
    Q_OBJECT

public:
    // Rows that stay visible above the current one once the list scrolls.
    static constexpr int visibleRows = 15;

    BatchRunPresenter(const App &app, Window1 &window, MessagePresenter &messages,
                      QObject *parent = nullptr);

    void follow(BatchRun &run);

private:
    void showProcessing();
    void convertingBegins();
    void fileTakenUp(int entryIndex);
    void fileEnded(int entryIndex);
    // A file that failed, was refused or skipped: its row shows why.
    void showOutcomeNote(int entryIndex);
    void runEnded(const RunOutcome &outcome);
    void runFinished();
    int firstVisibleRow() const;
    void setFirstVisibleRow(int row);
    // Shows the entry as a refill of the whole list would: the selection goes.
    void rewriteRow(int entryIndex);

    const App &app;
    Window1 &window;
    MessagePresenter &messages;
};
