// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/batchrunpresenter.h"

#include "batch/run/batchrun.h"
#include "core/app.h"
#include "intake/filelist.h"
#include "intake/filelistmodel.h"
#include "presentation/reasonsfirst.h"
#include "ui/mainwindow.h"
#include "ui/messagewindow.h"

#include <QListView>

// Turns the signals of a batch run into changes of the main window and the message window, and
// passes Stop and Pause back to the run. follow makes the connections; from then on the run drives
// the display, from the processing message through the rewritten, selected row of each file to the
// closing report. Entries are addressed by their index in app.theFiles, so the rows of the model
// must keep the same numbering while the run lasts.
BatchRunPresenter::BatchRunPresenter(const App &application, Window1 &mainWindow,
                                     MessagePresenter &messagePresenter, QObject *parent)
    : QObject(parent)
    , app(application)
    , window(mainWindow)
    , messages(messagePresenter)
{}

void BatchRunPresenter::follow(BatchRun &run)
{
    connect(&run, &BatchRun::started, this, &BatchRunPresenter::showProcessing);
    connect(&run, &BatchRun::convertingBegins, this, &BatchRunPresenter::convertingBegins);
    connect(&run, &BatchRun::fileTakenUp, this, &BatchRunPresenter::fileTakenUp);
    connect(&run, &BatchRun::fileEnded, this, [this](int entryIndex) {
        fileEnded(entryIndex);
        showOutcomeNote(entryIndex);
    });
    connect(&run, &BatchRun::progressChanged, &messages, &MessagePresenter::showRunProgress);
    // The status line, which the screen reader follows, says why a run waits.
    connect(&run, &BatchRun::waitingChanged, this, [this](const QString &status) {
        window.setStatusText(!status.isEmpty()        ? status
                             : app.theFiles.isEmpty() ? QString()
                                                      : fileCountText(app.theFiles.size()));
    });
    connect(&run, &BatchRun::ended, this, &BatchRunPresenter::runEnded);
    connect(&run, &BatchRun::finished, this, &BatchRunPresenter::runFinished);
    // Only a run under way acts on Stop.
    connect(&messages, &MessagePresenter::stopRequested, &run, &BatchRun::stop);
    connect(&messages, &MessagePresenter::pauseRequested, &run, &BatchRun::setPaused);
}

void BatchRunPresenter::showProcessing()
{
    messages.hideOkButton();
    messages.showMessage(App::ltProcessing());
}

void BatchRunPresenter::convertingBegins()
{
    window.FileList->setFocus();
    if (firstVisibleRow() > 0)
        setFirstVisibleRow(0);
    // The status line counts the list during the run, whatever note it showed before; an empty
    // list shows no count.
    window.setStatusText(app.theFiles.isEmpty() ? QString() : fileCountText(app.theFiles.size()));
}

void BatchRunPresenter::fileTakenUp(int entryIndex)
{
    // A message window closed during the run comes back with the next file, with its Stop.
    if (!messages.isMessageOpen())
        showProcessing();
    // rewriteRow clears the selection, so the row has to be selected after it.
    rewriteRow(entryIndex);
    window.FileList->selectionModel()->select(window.fileListModel()->index(entryIndex),
                                              QItemSelectionModel::ClearAndSelect);
    // Entry 20 brings row 5 to the top, so that 15 rows stay in view above it; entries 0 to 15
    // cause no scrolling.
    if (entryIndex > visibleRows)
        setFirstVisibleRow(entryIndex - visibleRows);
}

void BatchRunPresenter::fileEnded(int entryIndex)
{
    // A failed or refused file keeps its in-progress mark, and its row stays selected.
    const QString shown = app.theFiles.at(entryIndex).shownText();
    if (window.fileListModel()->index(entryIndex).data().toString() != shown)
        rewriteRow(entryIndex);
}

void BatchRunPresenter::runEnded(const RunOutcome &outcome)
{
    messages.closeMessage();
    if (outcome.inStatusLine)
        window.setStatusText(outcome.finalText);
    else if (outcome.failedFiles > 0)
        messages.showReport(reasonsFirstReport(outcome));
    else
        messages.showMessage(reasonsFirstReport(outcome));
}

void BatchRunPresenter::runFinished()
{
    window.setCursor(Qt::ArrowCursor);
}

int BatchRunPresenter::firstVisibleRow() const
{
    // On an empty list indexAt gives an invalid index with row -1; it becomes 0, so
    // convertingBegins does not try to scroll.
    return std::max(0, window.FileList->indexAt(QPoint(1, 1)).row());
}

void BatchRunPresenter::setFirstVisibleRow(int row)
{
    window.FileList->scrollTo(window.fileListModel()->index(row), QAbstractItemView::PositionAtTop);
}

void BatchRunPresenter::rewriteRow(int entryIndex)
{
    window.FileList->clearSelection();
    window.setRowText(entryIndex, app.theFiles.at(entryIndex).shownText());
}

void BatchRunPresenter::showOutcomeNote(int entryIndex)
{
    const BatchEntry &entry = app.theFiles.at(entryIndex);
    if (!entry.outcome || entry.state == BatchEntry::State::Done)
        return;
    const RowNote::Kind kind =
        entry.state == BatchEntry::State::Skipped ? RowNote::Kind::Skipped : RowNote::Kind::Failed;
    window.fileListModel()->setRowNote(entry.shownText(), {kind, entry.outcome->reason});
}
