// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

// A window's content area laid out at fixed design coordinates. Each control keeps its distance
// to the edges it is anchored to: anchored to two opposite edges it stretches, to the right or
// bottom edge alone it moves with that edge. The design is made for the default font; a larger
// font scales every coordinate and size with it. A caption longer than its design width (a
// translation) widens its control away from the edge the control keeps to, so that no caption is
// cut.
class AnchoredArea : public QWidget
{
    Q_OBJECT

public:
    AnchoredArea(const QSize &designSize, QWidget *parent = nullptr);

    // Makes the widget a child of this area placed at the design geometry.
    void place(QWidget *widget, const QRect &designGeometry, Qt::Edges anchors);

    QSize sizeHint() const override { return scaled(design); }
    // The smallest size of the design, grown with the font as the design is.
    void setDesignMinimumSize(const QSize &minimum);
    double scale() const { return fontScale; }

    // Where a control designed at designGeometry sits when the area is areaSize big.
    static QRect anchoredGeometry(const QRect &designGeometry, const QSize &designSize,
                                  const QSize &areaSize, Qt::Edges anchors);
    // The geometry widened to the width the control's caption needs, keeping the given edge.
    static QRect withRoomForCaption(const QRect &placed, const QWidget *control, Qt::Edge kept);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Placement
    {
        QWidget *widget;
        QRect designGeometry;
        Qt::Edges anchors;
    };

    void arrange(const QSize &areaSize);
    void followFont();
    QSize scaled(const QSize &size) const;
    QRect scaled(const QRect &rect) const;

    double fontScale = 1.0;
    QSize design;
    QSize designMinimum;
    QList<Placement> placements;
};
