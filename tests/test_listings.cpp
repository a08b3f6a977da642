// What every task page shows before any run: its statement and its listing.
#include "support.h"

#include "pages/taskpage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

struct ListingRow {
    int form;
    int lines;
};

const ListingRow kListings[] = {
    {2, 20},  {3, 24},  {4, 19},  {5, 21},  {6, 22},  {7, 18},  {8, 20},  {9, 23},  {10, 22}, {11, 21},
    {12, 21}, {13, 25}, {14, 26}, {15, 21}, {16, 25}, {17, 18}, {18, 25}, {19, 21}, {20, 22}, {21, 19},
};

bool fitsCodePage1251(const QString& text)
{
    QStringEncoder encode("windows-1251");
    EXPECT_TRUE(encode.isValid());
    const QByteArray bytes = encode(text);
    if (encode.hasError())
        return false;
    QStringDecoder decode("windows-1251");
    return QString(decode(bytes)) == text;
}

TEST(Listings, LineCountsLineEndsAndCodePage)
{
    test::startProgram();
    for (const ListingRow& row : kListings) {
        test::openTask(row.form);
        const rt::PageLayout& layout = test::pageOf(row.form).layout();
        const auto listing = std::find_if(layout.controls.begin(), layout.controls.end(),
                                          [](const auto& c) { return c.name == "Text1"; });
        const auto statement = std::find_if(layout.controls.begin(), layout.controls.end(),
                                            [](const auto& c) { return c.name == "Label1"; });
        ASSERT_NE(listing, layout.controls.end());
        const QString& text = listing->caption;
        SCOPED_TRACE("Form" + std::to_string(row.form));
        EXPECT_TRUE(text.endsWith("\r\n"));
        EXPECT_EQ(text.count("\r\n"), row.lines);
        EXPECT_EQ(text.count('\n'), row.lines) << "a line feed without its carriage return";
        EXPECT_EQ(text.count('\r'), row.lines) << "a carriage return without its line feed";
        EXPECT_FALSE(statement->caption.trimmed().isEmpty());
        EXPECT_TRUE(fitsCodePage1251(text));
        EXPECT_TRUE(fitsCodePage1251(statement->caption));
        // The box shows the listing line for line.
        auto* box = test::pageOf(row.form).control<QPlainTextEdit>("Text1");
        EXPECT_EQ(box->document()->blockCount(), row.lines + 1);
        EXPECT_EQ(test::pageOf(row.form).control<QLabel>("Label1")->text(), statement->caption);
        test::click(row.form, pages::menuButtonName(row.form));
    }
}

TEST(Listings, MenuTextsFitCodePage1251)
{
    test::startProgram();
    for (const rt::ControlLayout& c : test::pageOf(1).layout().controls)
        EXPECT_TRUE(fitsCodePage1251(c.caption)) << c.name.toStdString();
}

}  // namespace
