// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Width, height, bit depth and colour type from a PNG file's header chunk.
struct PngHeader
{
    bool valid = false;
    quint32 width = 0;
    quint32 height = 0;
    int bitDepth = 0;
    int colourType = 0;
};

// The first 26 bytes of a PNG file have fixed places: 8 of signature, then the IHDR chunk with its
// length at 8, its type at 12, width at 16, height at 20, bit depth at 24 and colour type at 25. A
// file that cannot be opened, is shorter or starts otherwise yields a header with valid false.
PngHeader readPngHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(26);
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (head.size() < 26 || !head.startsWith(signature) || head.mid(12, 4) != "IHDR")
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(head.constData());
    // PNG stores numbers with the highest byte first, so they are converted to the machine's own
    // order.
    return {true, qFromBigEndian<quint32>(bytes + 16), qFromBigEndian<quint32>(bytes + 20),
            bytes[24], bytes[25]};
}

QString resourcePath(const QString &relative)
{
    // The build must define RESOURCE_SOURCE_FOLDER as a string literal. The path is only joined
    // here; a missing file comes to light when a test opens it.
    return QDir(QStringLiteral(RESOURCE_SOURCE_FOLDER)).filePath(relative);
}

} // namespace

class TestPictureFiles : public QObject
{
    Q_OBJECT

private slots:
    void pngSize_data();
    void pngSize();
    void scalableDesktopIcon();
};

void TestPictureFiles::pngSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    const struct
    {
        const char *name;
        int width;
        int height;
    } pictures[] = {{"build1", 32, 32},          {"reload", 32, 32},
                    {"telly_64", 64, 64},        {"telly_128", 128, 128},
                    {"paypaldonateen", 259, 62}, {"buymesomething", 259, 62}};
    const struct
    {
        const char *suffix;
        int scale;
    } densities[] = {{".png", 1}, {"@2x.png", 2}, {"@3x.png", 3}};
    for (const auto &picture : pictures) {
        for (const auto &density : densities) {
            const QString file = QLatin1String(picture.name) + QLatin1String(density.suffix);
            QTest::newRow(qPrintable(file))
                << file << picture.width * density.scale << picture.height * density.scale;
        }
    }

    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // One arg call fills both %1 marks, so size 16 looks in the folder 16x16.
        const QString file = QStringLiteral("linux/icons/hicolor/%1x%1/apps/"
                                            "org.reelbatcher.ReelBatcher.png")
                                 .arg(size);
        QTest::newRow(qPrintable(QStringLiteral("desktop icon %1").arg(size)))
            << file << size << size;
    }
}

void TestPictureFiles::pngSize()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);

    const PngHeader header = readPngHeader(resourcePath(file));
    QVERIFY2(header.valid, qPrintable(resourcePath(file)));
    QCOMPARE(header.width, quint32(width));
    QCOMPARE(header.height, quint32(height));
    // 8-bit RGBA, so that the pictures lie on any background without a box around them.
    QCOMPARE(header.bitDepth, 8);
    QCOMPARE(header.colourType, 6);
}

void TestPictureFiles::scalableDesktopIcon()
{
    QFile file(resourcePath("linux/icons/hicolor/scalable/apps/org.reelbatcher.ReelBatcher.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QLatin1String("svg"));
    QCOMPARE(xml.attributes().value("viewBox"), QLatin1String("0 0 128 128"));
    // Reads on to the end, since a fault is reported only when the parser reaches it; atEnd also
    // turns true on an error, so a broken file ends the loop.
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

// Headers and XML are read as plain data, so no GUI application or display is needed.
QTEST_GUILESS_MAIN(TestPictureFiles)
#include "tst_picturefiles.moc"
