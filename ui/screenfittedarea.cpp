// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screenfittedarea.h"

#include <QScreen>
#include <QWindow>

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
    // QScrollArea's own hint stops at 36 by 24 lines of text.
    return widget()->sizeHint().boundedTo(room);
}

QSize ScreenFittedArea::minimumSizeHint() const
{
    return widget()->minimumSize().boundedTo(room);
}
