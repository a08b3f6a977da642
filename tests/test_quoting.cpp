// How an error message quotes typed text: every character visible, at most
// 40 of them, and nothing quoted can reorder the message's own words. What
// the program keeps of the text stays as typed.
#include "support.h"

#include "runtime/errors.h"
#include "runtime/value.h"

#include <QApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QLabel>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using rt::Variant;

QString typeMismatchOf(const QString& typed)
{
    try {
        rt::CInt(Variant(typed));
    } catch (const rt::RuntimeError& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

QString mismatch(const QString& shown) { return "Несоответствие типа: «" + shown + "» — не число."; }

// Whole literals, NULs included.
template <size_t N>
QString u(const char32_t (&ucs4)[N])
{
    return QString::fromUcs4(ucs4, N - 1);
}

const QString kFsi(QChar(0x2068));
const QString kPdi(QChar(0x2069));

struct QuoteCase {
    const char* name;
    QString typed;
    QString shown;  // what stands between the guillemets
};

void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }

class QuotedText : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedText, ShowsEveryCharacter)
{
    EXPECT_EQ(typeMismatchOf(GetParam().typed), mismatch(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, QuotedText,
    ::testing::Values(
        QuoteCase{"nulAfterADigit", u(U"5\0"), u(U"5␀")},
        QuoteCase{"c0Controls", u(U"\x01\x1b[1m\x1f"), u(U"␁␛[1m␟")},
        QuoteCase{"lineBreaksInside", u(U"5\n\r6"), u(U"5␊␍6")},
        QuoteCase{"del", u(U"7\x7f"), u(U"7␡")},
        QuoteCase{"c1Controls", u(U"5\u0085x\u009b"), u(U"5⟨U+0085⟩x⟨U+009B⟩")},
        QuoteCase{"zeroWidthSpace", u(U"1\u200b2"), u(U"1⟨U+200B⟩2")},
        QuoteCase{"rightToLeftOverride", u(U"\u202e12"), u(U"⟨U+202E⟩12")},
        QuoteCase{"bidiMarksAndIsolates", u(U"\u200f\u2067x\u2069\u061c"), u(U"⟨U+200F⟩⟨U+2067⟩x⟨U+2069⟩⟨U+061C⟩")},
        QuoteCase{"softHyphenAndByteOrderMark", u(U"\u00ad\ufeff5"), u(U"⟨U+00AD⟩⟨U+FEFF⟩5")},
        QuoteCase{"lineSeparator", u(U"5\u20286"), u(U"5⟨U+2028⟩6")},
        QuoteCase{"tagCharacterIsOne", u(U"5\U000E0041"), u(U"5⟨U+E0041⟩")},
        QuoteCase{"halfASurrogatePair", QString(u'x') + QChar(0xd83d), u(U"x⟨U+D83D⟩")},
        QuoteCase{"wholePairShownAsItIs", u(U"x\U0001F600"), u(U"x\U0001F600")},
        QuoteCase{"markupStaysText", u(U"<b>5</b>"), u(U"<b>5</b>")},
        // Each mark counts once toward the 40.
        QuoteCase{"fortyMarksWhole", QString(40, QChar(0x202e)), QStringLiteral("⟨U+202E⟩").repeated(40)},
        QuoteCase{"marksCutAfterForty", QString(39, u'x') + u(U"\0\0"), QString(39, u'x') + u(U"␀…")},
        QuoteCase{"pairCutAfterForty", QString(39, QChar(0x1b)) + u(U"\U000E0041\U000E0042"),
                  u(U"␛").repeated(39) + u(U"⟨U+E0041⟩…")},
        // Right-to-left text stands in an isolate of its own.
        QuoteCase{"hebrew", u(U"שלום 5"), kFsi + u(U"שלום 5") + kPdi},
        QuoteCase{"arabicDigits", u(U"١٢"), kFsi + u(U"١٢") + kPdi},
        QuoteCase{"hebrewCut", u(U"א").repeated(41), kFsi + u(U"א").repeated(40) + u'…' + kPdi},
        // A combining mark with no base of its own stands on a dotted circle,
        // which takes no place of the 40.
        QuoteCase{"markFirst", u(U"\u03015"), u(U"◌\u03015")},
        QuoteCase{"marksFirstShareOneCircle", u(U"\u0301\u0323x"), u(U"◌\u0301\u0323x")},
        QuoteCase{"markOnItsLetterStays", u(U"e\u0301\u0323"), u(U"e\u0301\u0323")},
        QuoteCase{"markAfterAControlPicture", u(U"\x01\u0301"), u(U"␁◌\u0301")},
        QuoteCase{"markAfterACodePoint", u(U"\u200b\u20dd"), u(U"⟨U+200B⟩◌\u20dd")},
        QuoteCase{"spacingAndPairMarksFirst", u(U"\u0903\U0001D167"), u(U"◌\u0903\U0001D167")},
        QuoteCase{"markFirstInRightToLeft", u(U"\u05b0שלום"), kFsi + u(U"◌\u05b0שלום") + kPdi},
        QuoteCase{"markFirstCutAfterForty", u(U"\u0301") + QString(40, u'x'), u(U"◌\u0301") + QString(39, u'x') + u'…'}),
    test::CaseName());

TEST(QuotedText, OverflowMessagesMarkToo)
{
    try {
        rt::raiseOverflow(u(U"5\u202e\0"), rt::kInt16Range);
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.message(), u(U"Переполнение: 5⟨U+202E⟩␀ — вне диапазона от -32768 до 32767."));
    }
}

// The message's words, laid out as a label lays out a paragraph whose
// direction it takes from the text, stand left to right in the order
// written, with the whole quote between the guillemets.
TEST(QuotedText, MessageLayoutKeepsItsWordsInOrder)
{
    const QString tail = QStringLiteral("» — не число.");
    for (const QString& typed : {u(U"\u202eabc 12"), u(U"\u202b5"), u(U"שלום"), u(U"12 שלום 34"), u(U"א."),
                                 u(U"\u0661\u0662 - 3"), u(U"\u0301\u0302"), u(U"\x01\u0301"), u(U"5\u0301")}) {
        const QString message = typeMismatchOf(typed);
        SCOPED_TRACE(message.toStdString());
        QTextDocument document;
        document.setDefaultFont(QApplication::font());
        document.setPlainText(message);
        document.documentLayout();  // lays the text out
        const QTextBlock block = document.firstBlock();
        ASSERT_EQ(document.blockCount(), 1);
        EXPECT_EQ(block.textDirection(), Qt::LeftToRight);
        QTextLine line = block.layout()->lineAt(0);
        ASSERT_TRUE(line.isValid());
        EXPECT_EQ(block.layout()->lineCount(), 1);
        const int open = message.indexOf(u'«') + 1;
        const int close = message.lastIndexOf(tail);
        // No mark of the quote joins a guillemet, or a character the quote
        // puts for another one.
        EXPECT_TRUE(block.layout()->isValidCursorPosition(open));
        EXPECT_TRUE(block.layout()->isValidCursorPosition(close));
        for (const QChar c : {QChar(u'␁'), QChar(u'⟩')}) {
            if (const int at = message.indexOf(c); at > 0)
                EXPECT_TRUE(block.layout()->isValidCursorPosition(at + 1)) << "after " << at;
        }
        // Our own text, character by character, then the quote inside.
        double last = -1;
        for (int i = 0; i <= message.size(); ++i) {
            if (i > open && i < close + 1)
                continue;
            const double x = line.cursorToX(i);
            EXPECT_GT(x, last) << "at " << i;
            last = x;
        }
        const double left = line.cursorToX(open), right = line.cursorToX(close);
        for (int i = open; i <= close; ++i) {
            const double x = line.cursorToX(i);
            EXPECT_GE(x, left) << "at " << i;
            EXPECT_LE(x, right) << "at " << i;
        }
    }
}

// The marks are only visible where some installed font draws them: a
// missing glyph is a box that says nothing of which character it stands for.
TEST(QuotedText, EveryMarkHasAGlyph)
{
    QString marks;
    for (char16_t c = 0x2400; c <= 0x241f; ++c)
        marks += QChar(c);
    marks += QStringLiteral("\u2421⟨U+202E⟩…«»—◌");
    QTextLayout layout(marks, QApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int drawn = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) {
            EXPECT_NE(glyph, 0u) << "in " << run.rawFont().familyName().toStdString();
            ++drawn;
        }
    }
    EXPECT_EQ(drawn, marks.size());
}

// The error box shows the message as plain text, exactly.
TEST(QuotedText, TheErrorBoxShowsTheMessageAsText)
{
    test::startProgram();
    const QString message = typeMismatchOf(u(U"<b>5</b>&lt;\0"));
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown = label->text();
            format = label->textFormat();
        }
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    rt::DialogServices().reportError(message);
    EXPECT_EQ(shown, message);
    EXPECT_EQ(format, Qt::PlainText);
}

// Only messages change: the variant keeps the text as typed, and the next
// run's size prompt offers it back as typed.
TEST(QuotedText, TheVariantAndTheNextDefaultKeepTheTextAsTyped)
{
    for (const QString& typed : {u(U"5\0"), u(U"\u202e2"), u(U"2\u200b"), u(U"שלום")}) {
        test::ScriptedServices script;
        test::startProgram();
        script.answer({typed});
        test::solve(2);  // a page variant size: the loop's end reads it
        script.answer({test::Cancel});
        test::solve(2);
        ASSERT_EQ(script.prompts.size(), 2u);
        EXPECT_TRUE(script.prompts[1].defaultText == typed);
        ASSERT_EQ(script.errors.size(), 2);
        EXPECT_EQ(script.errors[0], typeMismatchOf(typed));
    }
}

}  // namespace
