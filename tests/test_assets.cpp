// The window icon and the menu picture as files, and as the pages show them;
// the icon theme's PNGs and the desktop entry.
#include "support.h"

#include "pages/taskpage.h"
#include "runtime/controls.h"

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QHash>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

quint32 le(const QByteArray& d, int at, int bytes)
{
    quint32 v = 0;
    for (int k = bytes - 1; k >= 0; --k)
        v = v << 8 | quint8(d[at + k]);
    return v;
}

TEST(WindowIcon, ThirteenUncompressedBitmapsInTheStoredOrder)
{
    // The embedded copy is the one the pages show; it must be the committed file.
    const QByteArray ico = readAll(":/zorvat/zorvat.ico");
    EXPECT_EQ(ico, readAll(ZORVAT_ASSETS_DIR "/zorvat.ico"));
    ASSERT_EQ(ico.size(), 300318);
    EXPECT_EQ(le(ico, 0, 2), 0u);
    EXPECT_EQ(le(ico, 2, 2), 1u);  // icon, not cursor
    ASSERT_EQ(le(ico, 4, 2), 13u);
    struct Entry {
        int size, bits;
    };
    const Entry expected[] = {{48, 4}, {32, 4}, {24, 4}, {16, 4}, {48, 8}, {32, 8}, {24, 8},
                              {16, 8}, {256, 32}, {48, 32}, {32, 32}, {24, 32}, {16, 32}};
    for (int k = 0; k < 13; ++k) {
        const int at = 6 + 16 * k;
        const int size = expected[k].size;
        EXPECT_EQ(le(ico, at, 1), quint32(size & 0xff)) << k;
        EXPECT_EQ(le(ico, at + 6, 2), quint32(expected[k].bits)) << k;
        const quint32 offset = le(ico, at + 12, 4), length = le(ico, at + 8, 4);
        ASSERT_LE(offset + length, quint32(ico.size()));
        // A BITMAPINFOHEADER, not a PNG signature, and no compression.
        EXPECT_EQ(le(ico, int(offset), 4), 40u) << k;
        EXPECT_EQ(le(ico, int(offset) + 4, 4), quint32(size)) << k;
        EXPECT_EQ(le(ico, int(offset) + 8, 4), quint32(2 * size)) << k;
        EXPECT_EQ(le(ico, int(offset) + 14, 2), quint32(expected[k].bits)) << k;
        EXPECT_EQ(le(ico, int(offset) + 16, 4), 0u) << k;
    }
}

TEST(WindowIcon, EveryPageShowsIt)
{
    test::startProgram();
    QImageReader reader(":/zorvat/zorvat.ico");
    EXPECT_EQ(reader.imageCount(), 13);
    for (int form : {1, 2, 21}) {
        if (form > 1)
            test::openTask(form);
        const QIcon icon = test::pageOf(form).windowIcon();
        ASSERT_FALSE(icon.isNull()) << form;
        EXPECT_FALSE(icon.pixmap(32, 32).isNull()) << form;
        EXPECT_TRUE(icon.availableSizes().contains(QSize(256, 256))) << form;
        if (form > 1)
            test::click(form, pages::menuButtonName(form));
    }
}

TEST(WindowIcon, EachThemePngHoldsTheIconsImageOfItsSize)
{
    // The desktop shows the same pixels as the window frame, at every size
    // the icon holds: the 32 bpp images, from index 8 on.
    QImageReader ico(ZORVAT_ASSETS_DIR "/zorvat.ico");
    const struct {
        int size, image;
    } sizes[] = {{256, 8}, {48, 9}, {32, 10}, {24, 11}, {16, 12}};
    for (const auto& s : sizes) {
        const QString name = QStringLiteral(ZORVAT_ASSETS_DIR "/zorvat-%1.png").arg(s.size);
        QImageReader reader(name);
        EXPECT_EQ(reader.format(), "png") << s.size;
        const QImage png = reader.read();
        ASSERT_EQ(png.size(), QSize(s.size, s.size)) << name.toStdString();
        EXPECT_TRUE(png.hasAlphaChannel()) << s.size;
        ASSERT_TRUE(ico.jumpToImage(s.image)) << s.size;
        const QImage frame = ico.read();
        ASSERT_EQ(frame.size(), png.size()) << s.size;
        // Compared premultiplied, as they are drawn: the icon reader goes through
        // that form, which rounds the colour of nearly clear edge pixels.
        EXPECT_EQ(png.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  frame.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << s.size;
    }
}

TEST(DesktopEntry, EnglishByDefaultWithRussianTranslations)
{
    QHash<QString, QString> entry;
    for (const QString& line : QString::fromUtf8(readAll(ZORVAT_ASSETS_DIR "/zorvat.desktop")).split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            entry.insert(line.left(eq), line.mid(eq + 1));
    }
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    for (const QString key : {"Name", "Comment", "Keywords"}) {
        const QString english = entry.value(key), russian = entry.value(key + QLatin1String("[ru]"));
        EXPECT_FALSE(english.isEmpty()) << key.toStdString();
        EXPECT_FALSE(russian.isEmpty()) << key.toStdString();
        EXPECT_FALSE(english.contains(cyrillic)) << key.toStdString();
        if (key != QLatin1String("Name"))  // the name is the same in both
            EXPECT_TRUE(russian.contains(cyrillic)) << key.toStdString();
    }
    EXPECT_EQ(entry.value(QStringLiteral("Exec")), QStringLiteral("zorvat"));
    EXPECT_EQ(entry.value(QStringLiteral("Icon")), QStringLiteral("zorvat"));
}

TEST(MenuPicture, BaselineJpegOfTheStoredSize)
{
    const QByteArray jpg = readAll(":/zorvat/menu.jpg");
    EXPECT_EQ(jpg, readAll(ZORVAT_ASSETS_DIR "/menu.jpg"));
    ASSERT_EQ(jpg.size(), 1323);
    EXPECT_TRUE(jpg.startsWith("\xFF\xD8"));
    EXPECT_TRUE(jpg.endsWith("\xFF\xD9"));
    const int sof = jpg.indexOf("\xFF\xC0");  // baseline DCT
    ASSERT_GT(sof, 0);
    EXPECT_EQ(jpg.indexOf("\xFF\xC2"), -1);  // not progressive
    EXPECT_EQ(quint8(jpg[sof + 4]), 8);      // precision
    EXPECT_EQ(quint8(jpg[sof + 5]) << 8 | quint8(jpg[sof + 6]), 38);  // height
    EXPECT_EQ(quint8(jpg[sof + 7]) << 8 | quint8(jpg[sof + 8]), 47);  // width
    EXPECT_EQ(quint8(jpg[sof + 9]), 3);      // colour components

    const QImage image(":/zorvat/menu.jpg");
    ASSERT_EQ(image.size(), QSize(47, 38));
    // A red ground with a white arrow around a blue core.
    const QColor corner = image.pixelColor(1, 1);
    EXPECT_GT(corner.red(), 150);
    EXPECT_LT(corner.blue(), 100);
    int white = 0, blue = 0;
    for (int y = 0; y < 38; ++y) {
        for (int x = 0; x < 47; ++x) {
            const QColor c = image.pixelColor(x, y);
            white += c.red() > 200 && c.green() > 200 && c.blue() > 200;
            blue += c.blue() > 150 && c.red() < 100;
        }
    }
    EXPECT_GT(white, 40);
    EXPECT_GT(blue, 20);
}

TEST(MenuPicture, EveryMenuButtonShowsIt)
{
    test::startProgram();
    const QImage expected(":/zorvat/menu.jpg");
    for (int form = 2; form <= 21; ++form) {
        test::openTask(form);
        auto* button = test::pageOf(form).control<rt::CommandButton>(pages::menuButtonName(form));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->picture().toImage().convertToFormat(expected.format()), expected) << form;
        test::click(form, pages::menuButtonName(form));
    }
}

}  // namespace
