// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>

// Why a run did not convert the file of a row.
struct RowNote
{
    enum class Kind
    {
        Failed,
        Skipped
    };
    Kind kind = Kind::Failed;
    QString reason;
};

// The rows of the main window's list box. A refill replaces all rows at once; the batch run
// rewrites single rows, which costs the same however long the list is. A row whose file a run
// did not convert carries a note: its kind (NoteKindRole, for the view's decoration) and its
// reason, in the tooltip and the accessible description ("failed: <reason>"). Notes belong to
// the row's text, so they follow it through refills, sorting and removals.
class FileListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 20;
    // The RowNote::Kind of a row with a note, as an int; none for other rows.
    static constexpr int NoteKindRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const QStringList &rows() const { return texts; }
    // Replaces every row; columnWidth 0 means the width of the view.
    void setRows(const QStringList &rows, int columnWidth);
    void clear();
    void appendRow(const QString &text);
    // Does nothing for a row that does not exist.
    void setRowText(int row, const QString &text);
    int columnWidth() const { return width; }
    void setColumnWidth(int columnWidth);
    // Notes the rows that show this text; an empty reason takes the note away.
    void setRowNote(const QString &rowText, const RowNote &note);
    // "failed: <reason>" or "skipped: <reason>".
    static QString noteDescription(const RowNote &note);

private:
    void rowsShowingChanged(const QString &rowText);

    QStringList texts;
    int width = 0;
    QHash<QString, RowNote> notes;
};
