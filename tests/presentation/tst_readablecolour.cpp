// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/readablecolour.h"

#include <QTest>

// Checks the contrast between two colours and the choice of a colour that can be read on a given
// background. contrastRatio() is tested against known ratios, then used to judge what
// readableColour() returns: a designed colour with enough contrast comes back unchanged, another
// one is replaced by a colour that reaches readableContrast.
class TestReadableColour : public QObject
{
    Q_OBJECT

private slots:
    void contrast_data();
    void contrast();
    void readable_data();
    void readable();
};

void TestReadableColour::contrast_data()
{
    QTest::addColumn<Rgb>("first");
    QTest::addColumn<Rgb>("second");
    QTest::addColumn<double>("ratio");

    // The highest ratio there is: (1 + 0.05) / (0 + 0.05) = 21, from the relative luminance of
    // white and black.
    QTest::newRow("black on white") << Rgb(0x000000) << Rgb(0xFFFFFF) << 21.0;
    QTest::newRow("the same") << Rgb(0x7E0100) << Rgb(0x7E0100) << 1.0;
    QTest::newRow("grey on white") << Rgb(0x666666) << Rgb(0xFFFFFF) << 5.74;
}

void TestReadableColour::contrast()
{
    QFETCH(Rgb, first);
    QFETCH(Rgb, second);
    QFETCH(double, ratio);

    // The expected ratios are rounded to two decimals, so a difference below 0.01 passes; the
    // message shows the ratio that was computed.
    QVERIFY2(qAbs(contrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(contrastRatio(first, second))));
    QCOMPARE(contrastRatio(second, first), contrastRatio(first, second));
}

void TestReadableColour::readable_data()
{
    QTest::addColumn<Rgb>("designed");
    QTest::addColumn<Rgb>("background");
    QTest::addColumn<bool>("kept");

    QTest::newRow("dark red on a light window") << Rgb(0x7E0100) << Rgb(0xEFEFEF) << true;
    QTest::newRow("grey on a light window") << Rgb(0x666666) << Rgb(0xEFEFEF) << true;
    QTest::newRow("dark red on a dark window") << Rgb(0x7E0100) << Rgb(0x353535) << false;
    QTest::newRow("grey on a dark window") << Rgb(0x666666) << Rgb(0x353535) << false;
    QTest::newRow("light grey on white") << Rgb(0xDDDDDD) << Rgb(0xFFFFFF) << false;
}

void TestReadableColour::readable()
{
    QFETCH(Rgb, designed);
    QFETCH(Rgb, background);
    QFETCH(bool, kept);

    const Rgb shown = readableColour(designed, background);
    QCOMPARE(shown == designed, kept);
    // Holds for kept and replaced colours alike, so a row with kept set also proves that the
    // designed colour was good enough.
    QVERIFY(contrastRatio(shown, background) >= readableContrast);
}

QTEST_GUILESS_MAIN(TestReadableColour)
#include "tst_readablecolour.moc"
