// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screenfittedarea.h"

#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// The available part of the screen in logical pixels. At a fractional pixel ratio (1.5 for
// 1280x1024 at 144 dpi) Qt rounds it up to 853x683, half a device pixel more than the screen has.
QSize wholePixels(const QScreen *screen)
{
    const QSize available = screen->availableGeometry().size();
    const double ratio = screen->devicePixelRatio();
    const auto whole = [ratio](int logical) {
        return int(std::floor(std::floor(logical * ratio) / ratio));
    };
    return {whole(available.width()), whole(available.height())};
}

} // namespace

ScreenFittedArea::ScreenFittedArea(QWidget *content, QWidget *parent)
    : QScrollArea(parent)
    , room(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
{
    setFrameShape(QFrame::NoFrame);
    // The focus goes from control to control; the area scrolls to show the focused one.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(content);
}

QSize ScreenFittedArea::largestWindowSize(QWidget *window)
{
    // The platform's window, made now, tells the frame where the platform knows it already.
    window->winId();
    const QMargins frame = window->windowHandle()->frameMargins();
    return wholePixels(window->screen()) -
           QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

void ScreenFittedArea::keepOnScreen(QWidget *window)
{
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QPoint topLeft = frame.topLeft();
    topLeft.setX(
        std::max(available.left(), std::min(topLeft.x(), available.right() + 1 - frame.width())));
    topLeft.setY(
        std::max(available.top(), std::min(topLeft.y(), available.bottom() + 1 - frame.height())));
    if (topLeft != frame.topLeft())
        window->move(topLeft);
}

void ScreenFittedArea::fitWindowToScreen()
{
    QWidget *shownWindow = window();
    room = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    updateGeometry();
    // What the window has around this area: its menu bar and its toolbar.
    const QSize around = shownWindow->sizeHint() - sizeHint();
    room = (largestWindowSize(shownWindow) - around).expandedTo(QSize(0, 0));
    updateGeometry();
    shownWindow->resize(shownWindow->sizeHint());
}

QSize ScreenFittedArea::sizeHint() const
{
    // QScrollArea's own hint stops at 36 by 24 lines of text. Content that scrolls one way
    // leaves room for its scroll bar, so that it need not scroll the other way too.
    const QSize wanted = widget()->sizeHint();
    QSize withBars = wanted;
    if (wanted.height() > room.height())
        withBars.rwidth() += verticalScrollBar()->sizeHint().width();
    if (wanted.width() > room.width())
        withBars.rheight() += horizontalScrollBar()->sizeHint().height();
    return withBars.boundedTo(room);
}

QSize ScreenFittedArea::minimumSizeHint() const
{
    return widget()->minimumSize().boundedTo(room);
}
