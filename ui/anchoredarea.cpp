// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/anchoredarea.h"

#include "presentation/fontscale.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontInfo>
#include <QLabel>
#include <QResizeEvent>

#include <cmath>

namespace {

bool hasOneLineCaption(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return !button->text().isEmpty();
    const auto *label = qobject_cast<const QLabel *>(control);
    return label && !label->wordWrap() && !label->text().isEmpty();
}

// A control anchored to the right edge alone keeps that edge; any other keeps its left edge.
Qt::Edge keptEdge(Qt::Edges anchors)
{
    return anchors.testFlag(Qt::RightEdge) && !anchors.testFlag(Qt::LeftEdge) ? Qt::RightEdge
                                                                              : Qt::LeftEdge;
}

} // namespace

// Keeps child widgets at coordinates drawn for a design size, multiplied by a factor taken from
// the font, and moves them when the area or the font changes. place records each widget with its
// unscaled geometry; a resize and a font change both end in arrange, which starts again from those
// records and not from the current geometry, so rounding errors do not add up. The factor has to
// be known before the constructor calls resize, because scaled reads it.
AnchoredArea::AnchoredArea(const QSize &designSize, QWidget *parent)
    : QWidget(parent)
    , fontScale(layoutScale(QFontInfo(font()).pointSizeF()))
    , design(designSize)
{
    resize(scaled(designSize));
}

void AnchoredArea::place(QWidget *widget, const QRect &designGeometry, Qt::Edges anchors)
{
    widget->setParent(this);
    placements.append({widget, designGeometry, anchors});
    widget->setGeometry(withRoomForCaption(
        anchoredGeometry(scaled(designGeometry), scaled(design), size(), anchors), widget,
        keptEdge(anchors)));
}

void AnchoredArea::setDesignMinimumSize(const QSize &minimum)
{
    designMinimum = minimum;
    setMinimumSize(scaled(minimum));
}

QSize AnchoredArea::scaled(const QSize &size) const
{
    return {int(std::lround(size.width() * fontScale)),
            int(std::lround(size.height() * fontScale))};
}

QRect AnchoredArea::scaled(const QRect &rect) const
{
    const auto at = [this](int value) { return int(std::lround(value * fontScale)); };
    // Scales the edges and not the width, so that controls that touch in the design still touch
    // after rounding. At a factor of 1.25, left 10 and width 25 give the edges 12.5 and 43.75,
    // rounded to 13 and 44, so the width is 31. The -1 is needed because the corner points of a
    // QRect are inclusive.
    return QRect(QPoint(at(rect.left()), at(rect.top())),
                 QPoint(at(rect.left() + rect.width()) - 1, at(rect.top() + rect.height()) - 1));
}

void AnchoredArea::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        followFont();
}

void AnchoredArea::followFont()
{
    const double wanted = layoutScale(QFontInfo(font()).pointSizeF());
    // A font change that leaves the factor alone, such as to italic, needs no new layout.
    if (wanted == fontScale)
        return;
    fontScale = wanted;
    // A default QSize is invalid, so no minimum is imposed until one has been set.
    if (designMinimum.isValid())
        setMinimumSize(scaled(designMinimum));
    updateGeometry();
    arrange(size());
}

QRect AnchoredArea::anchoredGeometry(const QRect &designGeometry, const QSize &designSize,
                                     const QSize &areaSize, Qt::Edges anchors)
{
    // Both design arguments must already be scaled. With a design width of 600 and an area of 700
    // the growth is 100: anchored left and right a control gets 100 wider, anchored right alone it
    // moves by 100, and without the right anchor it stays. A smaller area gives a negative growth.
    const int grownWidth = areaSize.width() - designSize.width();
    const int grownHeight = areaSize.height() - designSize.height();
    QRect placed = designGeometry;
    if (anchors.testFlag(Qt::RightEdge)) {
        if (anchors.testFlag(Qt::LeftEdge))
            placed.setWidth(designGeometry.width() + grownWidth);
        else
            placed.moveLeft(designGeometry.left() + grownWidth);
    }
    if (anchors.testFlag(Qt::BottomEdge)) {
        if (anchors.testFlag(Qt::TopEdge))
            placed.setHeight(designGeometry.height() + grownHeight);
        else
            placed.moveTop(designGeometry.top() + grownHeight);
    }
    return placed;
}

QRect AnchoredArea::withRoomForCaption(const QRect &placed, const QWidget *control, Qt::Edge kept)
{
    const int needed = control->sizeHint().width();
    if (!hasOneLineCaption(control) || needed <= placed.width())
        return placed;
    QRect widened = placed;
    if (kept == Qt::RightEdge)
        widened.setLeft(placed.right() + 1 - needed);
    else
        widened.setWidth(needed);
    return widened;
}

bool AnchoredArea::event(QEvent *event)
{
    // A control's caption changed: it may need more room.
    if (event->type() == QEvent::LayoutRequest)
        arrange(size());
    return QWidget::event(event);
}

void AnchoredArea::resizeEvent(QResizeEvent *event)
{
    arrange(event->size());
    QWidget::resizeEvent(event);
}

void AnchoredArea::arrange(const QSize &areaSize)
{
    for (const Placement &placement : std::as_const(placements)) {
        placement.widget->setGeometry(
            withRoomForCaption(anchoredGeometry(scaled(placement.designGeometry), scaled(design),
                                                areaSize, placement.anchors),
                               placement.widget, keptEdge(placement.anchors)));
    }
}
