#include "ui/anchoredarea.h"

#include <QResizeEvent>

AnchoredArea::AnchoredArea(const QSize &designSize, QWidget *parent)
    : QWidget(parent)
    , design(designSize)
{
    resize(designSize);
}

void AnchoredArea::place(QWidget *widget, const QRect &designGeometry, Qt::Edges anchors)
{
    widget->setParent(this);
    placements.append({widget, designGeometry, anchors});
    widget->setGeometry(anchoredGeometry(designGeometry, design, size(), anchors));
}

QRect AnchoredArea::anchoredGeometry(const QRect &designGeometry, const QSize &designSize,
                                     const QSize &areaSize, Qt::Edges anchors)
{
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

void AnchoredArea::resizeEvent(QResizeEvent *event)
{
    arrange(event->size());
    QWidget::resizeEvent(event);
}

void AnchoredArea::arrange(const QSize &areaSize)
{
    for (const Placement &placement : std::as_const(placements)) {
        placement.widget->setGeometry(
            anchoredGeometry(placement.designGeometry, design, areaSize, placement.anchors));
    }
}
