// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

// Holds a window's content area. Where the screen has room, the area is as large as its content
// wants to be and shows no scroll bar; on a screen too small for the window, it asks no more than
// the screen holds and its content scrolls inside it.
class ScreenFittedArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit ScreenFittedArea(QWidget *content, QWidget *parent = nullptr);

    // Sizes the window to what it wants, at most to the available part of its screen with the
    // window frame, and lets the user shrink it no further than the content's minimum allows.
    void fitWindowToScreen();
    // The largest size of the window with its frame on the available part of its screen.
    static QSize largestWindowSize(QWidget *window);
    // Moves the window, with its frame, into the available part of its screen where it reaches
    // past an edge (a window that grew downwards).
    static void keepOnScreen(QWidget *window);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize room;
};
