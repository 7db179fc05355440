#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

// A window's content area laid out at fixed design coordinates. Each control keeps its distance
// to the edges it is anchored to: anchored to two opposite edges it stretches, to the right or
// bottom edge alone it moves with that edge.
class AnchoredArea : public QWidget
{
    Q_OBJECT

public:
    AnchoredArea(const QSize &designSize, QWidget *parent = nullptr);

    // Makes the widget a child of this area placed at the design geometry.
    void place(QWidget *widget, const QRect &designGeometry, Qt::Edges anchors);

    QSize sizeHint() const override { return design; }

    // Where a control designed at designGeometry sits when the area is areaSize big.
    static QRect anchoredGeometry(const QRect &designGeometry, const QSize &designSize,
                                  const QSize &areaSize, Qt::Edges anchors);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Placement
    {
        QWidget *widget;
        QRect designGeometry;
        Qt::Edges anchors;
    };

    void arrange(const QSize &areaSize);

    QSize design;
    QList<Placement> placements;
};
