// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbervalue.h"

#include <QTest>

// Checks that numberValue() reads the number at the start of a text, ignores what follows it, and
// gives 0 when the text does not begin with one.
class TestNumberValue : public QObject
{
    Q_OBJECT

private slots:
    void leadingNumber_data();
    void leadingNumber();
};

void TestNumberValue::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "42" << 42.0;
    QTest::newRow("version") << "3.7" << 3.7;
    QTest::newRow("two dots") << "3.7.1" << 3.7;
    // The text is read as a decimal number, not as version parts: 3.10 equals 3.1 and is therefore
    // smaller than 3.7.
    QTest::newRow("ten after the dot") << "3.10" << 3.1;
    QTest::newRow("trailing text") << "12abc" << 12.0;
    QTest::newRow("plus sign") << "+5" << 5.0;
    QTest::newRow("minus sign") << "-2.5x" << -2.5;
    QTest::newRow("dot first") << ".5" << 0.5;
    QTest::newRow("signed dot first") << "-.25" << -0.25;
    QTest::newRow("dot last") << "7." << 7.0;
    QTest::newRow("empty") << "" << 0.0;
    // A dot or sign needs at least one digit to count as a number.
    QTest::newRow("only a dot") << "." << 0.0;
    QTest::newRow("only a sign") << "-" << 0.0;
    QTest::newRow("sign and dot") << "+." << 0.0;
    QTest::newRow("leading blank") << " 3" << 0.0;
    QTest::newRow("letters first") << "v3.7" << 0.0;
    // Reading stops at the e, which leaves 1 and not 1000.
    QTest::newRow("exponent is not read") << "1e3" << 1.0;
}

void TestNumberValue::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(numberValue(text), value);
}

QTEST_GUILESS_MAIN(TestNumberValue)
#include "tst_numbervalue.moc"
