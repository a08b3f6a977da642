// What every task page shows before any run: its statement and its listing.
#include "support.h"

#include "pages/taskpage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// Expected length of one page's listing, counted in line ends, so the last line counts through its
// own CR LF.
struct ListingRow {
    int form;
    int lines;
};

const ListingRow kListings[] = {
    {2, 20},  {3, 24},  {4, 19},  {5, 21},  {6, 22},  {7, 18},  {8, 20},  {9, 23},  {10, 22}, {11, 21},
    {12, 21}, {13, 25}, {14, 26}, {15, 21}, {16, 25}, {17, 18}, {18, 25}, {19, 21}, {20, 22}, {21, 19},
};

// True when the text survives a round trip through the code page. The encoder's error flag catches
// characters it cannot express, and the comparison catches characters that come back changed.
bool fitsCodePage1251(const QString& text)
{
    QStringEncoder encode("windows-1251");
    // Reports a Qt build that has no converter for this code page, which would otherwise look like
    // a fault in the text.
    EXPECT_TRUE(encode.isValid());
    // The conversion happens as the result is stored in the byte array, so hasError has to be read
    // after this line.
    const QByteArray bytes = encode(text);
    if (encode.hasError())
        return false;
    QStringDecoder decode("windows-1251");
    return QString(decode(bytes)) == text;
}

// Takes the caption from the stored layout, not from the box, because a text box hands its text
// back with bare line feeds and quotedTexts splits at CR LF. A page without Text1 records a
// failure and yields an empty text.
QString listingOf(const rt::Page& page)
{
    for (const rt::ControlLayout& c : page.layout().controls)
        if (c.name == "Text1")
            return c.caption;
    ADD_FAILURE() << "no listing";
    return {};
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
        // The iterator is dereferenced next, so a missing listing has to end the test here.
        ASSERT_NE(listing, layout.controls.end());
        const QString& text = listing->caption;
        SCOPED_TRACE("Form" + std::to_string(row.form));
        EXPECT_TRUE(text.endsWith("\r\n"));
        // Three equal counts prove that no CR or LF stands alone: for Form2 there must be 20
        // pairs, 20 line feeds and 20 carriage returns.
        EXPECT_EQ(text.count("\r\n"), row.lines);
        EXPECT_EQ(text.count('\n'), row.lines) << "a line feed without its carriage return";
        EXPECT_EQ(text.count('\r'), row.lines) << "a carriage return without its line feed";
        EXPECT_FALSE(statement->caption.trimmed().isEmpty());
        EXPECT_TRUE(fitsCodePage1251(text));
        EXPECT_TRUE(fitsCodePage1251(statement->caption));
        // The box shows the listing line for line.
        auto* box = test::pageOf(row.form).control<QPlainTextEdit>("Text1");
        // The final line end opens one more, empty block, so 20 lines make 21 blocks.
        EXPECT_EQ(box->document()->blockCount(), row.lines + 1);
        EXPECT_EQ(test::pageOf(row.form).control<QLabel>("Label1")->text(), statement->caption);
        // Goes back to the menu before the next row, since the program is started once for the
        // whole table.
        test::click(row.form, pages::menuButtonName(row.form));
    }
}

// The texts a listing quotes: each InputBox's prompt and title, each
// string a Print statement prints.
struct QuotedTexts {
    // Sets drop order and repetition: a prompt asked in a loop counts once, just like its single
    // quotation in the listing.
    std::set<std::pair<QString, QString>> prompts;
    std::set<QString> printed;
};

QuotedTexts quotedTexts(const QString& listing)
{
    // Captures the prompt and then the title. Both must be string literals with a comma and one
    // blank between them.
    static const QRegularExpression inputBox(QString(R"re(InputBox\("([^"]*)", "([^"]*)")re"));
    // Takes everything after the first Print on the line, so a line such as Print "a"; x; "b"
    // yields both a and b below.
    static const QRegularExpression print(QString(R"re(\bPrint\b(.*)$)re"));
    static const QRegularExpression quoted(QString(R"re("([^"]*)")re"));
    QuotedTexts texts;
    for (const QString& line : listing.split(QStringLiteral("\r\n"))) {
        if (line.trimmed().startsWith(u'\''))
            continue;  // a comment
        for (const auto& m : inputBox.globalMatch(line))
            texts.prompts.insert({m.captured(1), m.captured(2)});
        const auto statement = print.match(line);
        if (!statement.hasMatch())
            continue;
        for (const auto& m : quoted.globalMatch(statement.captured(1)))
            texts.printed.insert(m.captured(1));
    }
    return texts;
}

// Answers that take every page through each of its print statements.
struct LiteralRow {
    int form;
    // Each inner list is one run's answers in prompt order. Form15 has two runs, 2, 1, 2 and 2, 2,
    // 1, whose texts are gathered together before the comparison.
    std::vector<QStringList> runs;
};

const LiteralRow kLiteralRows[] = {
    {2, {{"2", "1", "2"}}},
    {3, {{"2", "1", "2"}}},
    {4, {{"1", "1"}}},
    {5, {{"1", "1"}}},
    {6, {{"2", "1", "2"}}},
    {7, {{"1", "45"}}},
    {8, {{"2", "1", "2"}}},
    {9, {{"2", "1", "2", "1.5", "1"}}},
    {10, {{"2", "1", "2"}}},
    {11, {{"2", "1", "2"}}},
    {12, {{"2", "1", "2"}}},
    {13, {{"2", "1", "2", "3"}}},
    {14, {{"2", "1", "2"}}},
    {15, {{"2", "1", "2"}, {"2", "2", "1"}}},
    {16, {{"2", "3", "1"}}},
    {17, {{"2", "1", "2"}}},
    {18, {{"2", "1", "2"}}},
    {19, {{"2", "1", "2"}}},
    {20, {{"2", "1", "2"}}},
    {21, {{"2", "1", "2"}}},
};

// A printed item that is no number and no echo of a typed answer is one of
// the solver's own strings.
bool isSolverString(const QString& item, const QStringList& typed)
{
    bool number = false;
    // Blanks are trimmed first because numbers are printed with blanks around them, such as " 2.5
    // ".
    item.trimmed().toDouble(&number);
    return !number && !typed.contains(item);
}

TEST(Listings, SolversAskAndPrintTheTextsTheirListingsQuote)
{
    for (const LiteralRow& row : kLiteralRows) {
        SCOPED_TRACE("Form" + std::to_string(row.form));
        test::startProgram();
        test::openTask(row.form);
        const QuotedTexts listing = quotedTexts(listingOf(test::pageOf(row.form)));
        // Collects over all runs of the row, so it is compared with the listing after the loop.
        QuotedTexts shown;
        for (const QStringList& answers : row.runs) {
            test::ScriptedServices script;
            // Each run starts the program afresh, so the lines read below belong to this run's
            // answers.
            test::startProgram();
            script.answerEach(answers);
            test::solve(row.form);
            // A run that stopped with an error would make the comparisons below misleading.
            ASSERT_TRUE(script.errors.isEmpty()) << script.errors.join(u'\n').toStdString();
            for (const test::Prompt& p : script.prompts) {
                // This direction names the single text that is not quoted. The set comparison
                // after the loop also finds quoted texts that were not shown.
                EXPECT_TRUE(listing.prompts.count({p.text, p.title}))
                    << "prompt \"" << p.text.toStdString() << "\", title \"" << p.title.toStdString() << '"';
                shown.prompts.insert({p.text, p.title});
            }
            for (const auto& line : test::pageOf(row.form).surface().lines())
                for (const rt::PageSurface::Run& item : line) {
                    if (!isSolverString(item.text, answers))
                        continue;
                    EXPECT_TRUE(listing.printed.count(item.text)) << "printed \"" << item.text.toStdString() << '"';
                    shown.printed.insert(item.text);
                }
        }
        // And the runs reach every quoted text of the listing.
        EXPECT_EQ(shown.prompts, listing.prompts);
        EXPECT_EQ(shown.printed, listing.printed);
    }
}

TEST(Listings, MenuTextsFitCodePage1251)
{
    test::startProgram();
    // Covers the buttons and the title alike, since the check goes over the stored captions.
    for (const rt::ControlLayout& c : test::pageOf(1).layout().controls)
        EXPECT_TRUE(fitsCodePage1251(c.caption)) << c.name.toStdString();
}

}  // namespace
