// Long texts at the real input prompt: taken whole up to the entry's limit,
// refused with a word beyond it, whichever way they come in, and never cut.
#include "support.h"

#include "runtime/promptentry.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Signed like Qt's own sizes, for use in string lengths. The refusal text expected further down
// spells the limit out as 100 000, so a changed limit needs that text changed too.
constexpr qsizetype kLimit = rt::kEntryLimit;

// The real prompts; error reports are only recorded.
class RealPrompts : public rt::DialogServices {
public:
    // Installs itself for as long as it lives, so a test creates it before the first prompt.
    // Prompting is inherited, and real dialogs come up.
    RealPrompts() { rt::setServices(this); }
    // Takes itself out again, so no pointer to a destroyed object stays behind.
    ~RealPrompts() override { rt::setServices(nullptr); }
    void reportError(const QString& message) override { errors << message; }
    QStringList errors;
};

// Replaces whatever is selected. A prompt opens with its default selected, so pasting at once
// overwrites the default.
void pasteKey(QLineEdit& edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

// Null when the dialog holds no such label, so callers check the pointer before they ask for
// visibility.
QLabel* refusal(QInputDialog& dialog) { return dialog.findChild<QLabel*>(QStringLiteral("refusal")); }

// ---- Whole texts reach the solver.

struct SolverPaste {
    const char* name;
    int form;
    QStringList pasted;  // one paste for each prompt, over its default
    QString echo;        // the first printed line
    QString error = {};  // the whole message; empty when none
};

void PrintTo(const SolverPaste& c, std::ostream* os) { *os << c.name; }

class PastedAnswers : public ::testing::TestWithParam<SolverPaste> {};

TEST_P(PastedAnswers, ReachTheSolverWhole)
{
    const SolverPaste& c = GetParam();
    RealPrompts real;
    test::startProgram();
    test::openTask(c.form);
    QStringList pasted = c.pasted;
    test::PromptHand hand([&](QInputDialog&, QLineEdit& edit) { pasteKey(edit, pasted.isEmpty() ? QString() : pasted.takeFirst()); });
    const QStringList printed = test::solve(c.form);
    EXPECT_EQ(hand.prompts, c.pasted.size());
    EXPECT_EQ(printed.value(0), c.echo);
    EXPECT_EQ(real.errors.join(u'\n'), c.error);
}

// Longer than the 32,767 characters named below, yet short enough that two of them around 2.5,
// 80,003 characters, still fit the entry.
const QString kFortyBlanks(40000, u' ');

// The error message quotes the first 40 characters of the answer, here the 5 and 39 blanks, and
// then an ellipsis. A text of kLimit - 1 blanks and one digit has exactly the greatest length the
// entry takes.
INSTANTIATE_TEST_SUITE_P(
    LongTexts, PastedAnswers,
    ::testing::Values(
        // A cut after 32,767 characters would read 5, and run five element prompts.
        SolverPaste{"noNumberBeyondTheCut", 2, {"5" + kFortyBlanks + "x"}, "",
                    "Несоответствие типа: «5" + QString(39, u' ') + "…» — не число."},
        // A cut would read blanks alone, the empty text.
        SolverPaste{"sizeBeyondTheCut", 2, {QString(50000, u' ') + "2", "1", "2"}, " 1  2 "},
        SolverPaste{"elementsBeyondTheCut", 7,
                    {"1", QString(kLimit - 1, u' ') + "7"}, " 7 "},
        SolverPaste{"integerSizeOfTheLimit", 7, {QString(kLimit - 1, u' ') + "1", kFortyBlanks + "9"}, " 9 "},
        SolverPaste{"singleBeyondTheCut", 18, {"1", kFortyBlanks + "2.5" + kFortyBlanks}, " 2.5 "}),
    test::CaseName());

// ---- Every way in, under and over the limit.

enum class Way { CtrlV, ShiftInsert, ContextMenu, Typing, SelectAllThenTyping, InputMethod, Drop, MiddleClick };

struct EntryCase {
    const char* name;
    Way way;
    QString before;    // the default, shown selected as the prompt opens
    bool keepSelection;  // else the cursor goes to the end first
    QString inserted;
    QString after;     // what the prompt returns
    bool refused;
};

// Keeps a failure's output to the case's name, as some fields hold a hundred thousand characters.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

// Takes what the clipboard (or the selection, for a middle click) holds.
void pasteBy(Way way, QLineEdit& edit)
{
    switch (way) {
    case Way::CtrlV:
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::ContextMenu: {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, edit.rect().center(), edit.mapToGlobal(edit.rect().center()));
        QApplication::sendEvent(&edit, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> actions = menu->actions();
        const QString shortcut = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        const auto paste = std::find_if(actions.begin(), actions.end(),
                                        [&](QAction* a) { return a->text().endsWith(shortcut); });
        ASSERT_NE(paste, actions.end());
        (*paste)->trigger();
        menu->close();
        break;
    }
    case Way::MiddleClick:
        QTest::mouseClick(&edit, Qt::MiddleButton, Qt::NoModifier, QPoint(edit.width() - 2, edit.height() / 2));
        break;
    default:
        FAIL() << "no paste";
    }
}

void insertBy(Way way, QLineEdit& edit, const QString& text)
{
    switch (way) {
    case Way::CtrlV:
    case Way::ShiftInsert:
    case Way::ContextMenu:
        QGuiApplication::clipboard()->setText(text);
        pasteBy(way, edit);
        break;
    case Way::MiddleClick:
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        pasteBy(way, edit);
        break;
    case Way::SelectAllThenTyping:
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        [[fallthrough]];
    case Way::Typing:
        for (char32_t c : text.toUcs4()) {
            if (c < 128) {
                QTest::keyClick(&edit, char(c));
            } else {  // a key of another layout, as the window system sends it
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&c, 1));
                QApplication::sendEvent(&edit, &press);
            }
        }
        break;
    case Way::InputMethod: {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&edit, &event);
        break;
    }
    case Way::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint at = edit.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &drop);
        break;
    }
    }
}

class EntryField : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryField, TakesTheTextWholeOrRefusesItVisibly)
{
    const EntryCase& c = GetParam();
    if (c.way == Way::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "no selection clipboard on this platform";
    test::startProgram();
    QString seen;
    QString note;
    test::PromptHand hand([&](QInputDialog& dialog, QLineEdit& edit) {
        if (!c.keepSelection)
            edit.end(false);
        insertBy(c.way, edit, c.inserted);
        seen = edit.text();
        if (QLabel* label = refusal(dialog); label && label->isVisible())
            note = label->text();
    });
    rt::DialogServices real;
    const std::optional<QString> returned = real.prompt("", "", c.before);
    ASSERT_EQ(hand.prompts, 1);
    EXPECT_EQ(returned.value_or("(cancelled)").size(), c.after.size());
    EXPECT_TRUE(returned == c.after);
    EXPECT_TRUE(seen == c.after);
    if (c.refused) {
        EXPECT_TRUE(note.contains(QStringLiteral("длиннее 100\u00a0000 знаков"))) << note.toStdString();
        EXPECT_TRUE(note.startsWith(c.way == Way::Typing || c.way == Way::SelectAllThenTyping || c.way == Way::InputMethod ? QStringLiteral("Не введено") : QStringLiteral("Не вставлено")))
            << note.toStdString();
    } else {
        EXPECT_EQ(note, "");
    }
}

const QString kFull(kLimit, u'1');
const QString kHalf(kLimit / 2, u'2');
const QString kOver(kLimit + 1, u'3');
// Characters of two UTF-16 halves each: the limit counts them once.
const QString kEmoji = QString::fromUcs4(U"\U0001F600", 1);
const QString kEmojiFull = kEmoji.repeated(kLimit);
const QString kEmojiOver = kEmoji.repeated(kLimit + 1);

INSTANTIATE_TEST_SUITE_P(
    LongTexts, EntryField,
    ::testing::Values(
        EntryCase{"ctrlVOfTheLimit", Way::CtrlV, "abc", true, kFull, kFull, false},
        EntryCase{"ctrlVOverTheLimit", Way::CtrlV, "abc", true, kOver, "abc", true},
        EntryCase{"ctrlVFillsTheRest", Way::CtrlV, kHalf, false, kHalf, kHalf + kHalf, false},
        EntryCase{"ctrlVOneTooMany", Way::CtrlV, kHalf, false, kHalf + "4", kHalf, true},
        EntryCase{"shiftInsertOfTheLimit", Way::ShiftInsert, "", true, kFull, kFull, false},
        EntryCase{"shiftInsertOverTheLimit", Way::ShiftInsert, "7", false, kFull, "7", true},
        EntryCase{"menuOfTheLimit", Way::ContextMenu, "abc", true, kFull, kFull, false},
        EntryCase{"menuOverTheLimit", Way::ContextMenu, "abc", true, kOver, "abc", true},
        EntryCase{"keyFillsTheLimit", Way::Typing, kFull.left(kLimit - 1), false, "5", kFull.left(kLimit - 1) + "5", false},
        EntryCase{"keyPastTheLimit", Way::Typing, kFull, false, "5", kFull, true},
        EntryCase{"keyOverAFullSelection", Way::Typing, kFull, true, "5", "5", false},
        EntryCase{"formatCharacterPastTheLimit", Way::Typing, kFull, false, QString(QChar(0x200d)), kFull, true},
        // A shortcut is no typing, even in a full field.
        EntryCase{"selectAllInAFullField", Way::SelectAllThenTyping, kFull, false, "5", "5", false},
        EntryCase{"inputMethodFillsTheLimit", Way::InputMethod, kFull.left(kLimit - 2), false, "жы", kFull.left(kLimit - 2) + "жы", false},
        EntryCase{"inputMethodPastTheLimit", Way::InputMethod, kFull.left(kLimit - 1), false, "жы", kFull.left(kLimit - 1), true},
        EntryCase{"dropOfTheLimit", Way::Drop, "", true, kFull, kFull, false},
        EntryCase{"dropOverTheLimit", Way::Drop, "abc", true, kOver, "abc", true},
        EntryCase{"ctrlVEmojiOfTheLimit", Way::CtrlV, "abc", true, kEmojiFull, kEmojiFull, false},
        EntryCase{"ctrlVEmojiOverTheLimit", Way::CtrlV, "abc", true, kEmojiOver, "abc", true},
        EntryCase{"ctrlVEmojiFillsTheRest", Way::CtrlV, kHalf, false, kEmoji.repeated(kLimit / 2), kHalf + kEmoji.repeated(kLimit / 2), false},
        EntryCase{"keyEmojiFillsTheLimit", Way::Typing, kFull.left(kLimit - 1), false, kEmoji, kFull.left(kLimit - 1) + kEmoji, false},
        EntryCase{"keyEmojiPastTheLimit", Way::Typing, kEmojiFull, false, "5", kEmojiFull, true},
        EntryCase{"inputMethodEmojiFillsTheLimit", Way::InputMethod, kFull.left(kLimit - 2), false, kEmoji + kEmoji, kFull.left(kLimit - 2) + kEmoji + kEmoji, false},
        EntryCase{"dropEmojiOfTheLimit", Way::Drop, "", true, kEmojiFull, kEmojiFull, false},
        EntryCase{"dropEmojiOverTheLimit", Way::Drop, "", true, kEmojiOver, "", true},
        EntryCase{"middleClickOfTheLimit", Way::MiddleClick, "", true, kFull, kFull, false},
        EntryCase{"middleClickOverTheLimit", Way::MiddleClick, "abc", false, kFull, "abc", true}),
    test::CaseName());

TEST(EntryField, ShowsALongDefaultWhole)
{
    test::startProgram();
    const QString longDefault(kLimit + 5, u'8');
    test::PromptHand hand([](QInputDialog&, QLineEdit&) {});
    rt::DialogServices real;
    EXPECT_TRUE(real.prompt("", "", longDefault) == longDefault);
}

// A 10 MB paste is refused whole and the field takes the next keys as
// they come; how long the refusal takes is the benchmark's figure.
TEST(EntryField, RefusesTenMegabytesAndTakesTheNextKeys)
{
    test::startProgram();
    const QString huge(10'000'000, u'9');
    QString seen, afterKeys;
    bool noted = false, undoable = true;
    test::PromptHand hand([&](QInputDialog& dialog, QLineEdit& edit) {
        QGuiApplication::clipboard()->setText(huge);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        seen = edit.text();
        noted = refusal(dialog) && refusal(dialog)->isVisible();
        // Nothing of the paste went in, not even to be undone.
        undoable = edit.isUndoAvailable();
        // The next keys are in the field as soon as they are sent.
        QTest::keyClick(&edit, Qt::Key_End);
        QTest::keyClick(&edit, Qt::Key_4);
        afterKeys = edit.text();
    });
    rt::DialogServices real;
    EXPECT_EQ(real.prompt("", "", "12"), QString("124"));
    EXPECT_EQ(seen, "12");
    EXPECT_TRUE(noted);
    EXPECT_FALSE(undoable);
    EXPECT_EQ(afterKeys, "124");
}

// What a drag from another program learns from the field at each step (the
// action of an event left unaccepted is none): a text too long is refused
// already while it is over the field, so that the source neither moves nor
// copies it, and so is its drop.
TEST(EntryField, RefusesATooLongDragToItsSource)
{
    struct Row {
        const char* name;
        QString before, dragged, after;
        Qt::DropAction answer;  // to the enter, every move and the drop
    };
    const Row rows[] = {
        {"overTheLimit", "abc", kOver, "abc", Qt::IgnoreAction},
        {"ofTheLimit", "", kFull, kFull, Qt::MoveAction},
        {"emojiOverTheLimit", "", kEmojiOver, "", Qt::IgnoreAction},
    };
    const auto answer = [](const QDropEvent& e) { return e.isAccepted() ? e.dropAction() : Qt::IgnoreAction; };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::startProgram();
        std::vector<Qt::DropAction> answers;
        QString seen, note;
        test::PromptHand hand([&](QInputDialog& dialog, QLineEdit& edit) {
            QMimeData data;
            data.setText(row.dragged);
            const QPoint at = edit.rect().center();
            QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&edit, &enter);
            answers.push_back(answer(enter));
            for (int k = 0; k < 2; ++k) {
                // Qt hands a move the answer the last one got.
                QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
                move.setDropAction(answers.back());
                move.setAccepted(answers.back() != Qt::IgnoreAction);
                QApplication::sendEvent(&edit, &move);
                answers.push_back(answer(move));
            }
            QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&edit, &drop);
            answers.push_back(answer(drop));
            seen = edit.text();
            if (QLabel* label = refusal(dialog); label && label->isVisible())
                note = label->text();
        });
        rt::DialogServices real;
        real.prompt("", "", row.before);
        EXPECT_EQ(answers, std::vector<Qt::DropAction>(4, row.answer));
        EXPECT_TRUE(seen == row.after);
        EXPECT_EQ(note.startsWith(QStringLiteral("Не вставлено")), row.answer == Qt::IgnoreAction) << note.toStdString();
    }
}

// Another program on the X display drags text onto the prompt with a move,
// as an editor does: refused, the drag leaves that program its text and the
// field as it was; taken, the text moves into the field.
TEST(EntryField, TakesOrRefusesADragFromAnotherProgram)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs another client of a real X server";
    struct Row {
        const char* name;
        qsizetype length;
        QString source;  // what the source prints
        QString after;   // the field's text
    };
    const Row rows[] = {
        {"overTheLimit", kLimit + 1, "result 0 seen 0 kept 100001", ""},
        {"short", 5, "result 2 seen 2 kept 0", "77777"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::startProgram();
        QString printed, seen, note;
        test::PromptHand hand([&](QInputDialog& dialog, QLineEdit& edit) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            QTest::qWait(300);  // where the window manager puts it
            const QPoint target = edit.mapToGlobal(edit.rect().center());
            QProcess source;
            QEventLoop loop;
            QObject::connect(&source, &QProcess::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(30000, &loop, &QEventLoop::quit);
            source.start(QStringLiteral(ZORVAT_DRAG_SOURCE),
                         {QString::number(row.length), QString::number(target.x()), QString::number(target.y())});
            loop.exec();
            printed = QString::fromUtf8(source.readAllStandardOutput()).trimmed();
            seen = edit.text();
            if (QLabel* label = refusal(dialog); label && label->isVisible())
                note = label->text();
        });
        rt::DialogServices real;
        real.prompt("", "", "");
        EXPECT_EQ(printed, row.source);
        EXPECT_EQ(seen, row.after);
        EXPECT_EQ(note.startsWith(QStringLiteral("Не вставлено")), row.after.isEmpty()) << note.toStdString();
    }
}

// Clipboard data that counts how often it is read.
class CountedText : public QMimeData {
public:
    CountedText(QString text, int& reads) : text_(std::move(text)), reads_(reads) {}
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& type) const override { return type == u"text/plain"; }

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override
    {
        if (type != u"text/plain")
            return {};
        ++reads_;
        return text_;
    }

private:
    QString text_;
    int& reads_;
};

// A clipboard owner that is slow to answer is asked once for each paste, as
// a plain line edit asks it; over the limit too.
TEST(EntryField, ReadsThePastedTextOnce)
{
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    for (const Way way : {Way::CtrlV, Way::ShiftInsert, Way::ContextMenu, Way::MiddleClick}) {
        if (way == Way::MiddleClick && !selection)
            continue;
        for (const QString& text : {QStringLiteral("345"), kOver}) {
            SCOPED_TRACE(testing::Message() << int(way) << " " << text.size());
            test::startProgram();
            int reads = 0;
            QString seen;
            test::PromptHand hand([&](QInputDialog&, QLineEdit& edit) {
                edit.end(false);
                const QClipboard::Mode mode = way == Way::MiddleClick ? QClipboard::Selection : QClipboard::Clipboard;
                QGuiApplication::clipboard()->setMimeData(new CountedText(text, reads), mode);
                pasteBy(way, edit);
                seen = edit.text();
            });
            rt::DialogServices real;
            real.prompt("", "", "12");
            // The menu asks once more as it opens, to enable its entry.
            EXPECT_EQ(reads, way == Way::ContextMenu ? 2 : 1);
            EXPECT_TRUE(seen == (text.size() > kLimit ? QStringLiteral("12") : "12" + text));
        }
    }
}

// A paste is an undo step of its own and moves the cursor once, as a plain
// line edit's own paste: typing before and after it is undone apart.
TEST(EntryField, UndoesAPasteAsOneStep)
{
    const auto steps = [](QLineEdit& edit, const std::function<void()>& paste) {
        QTest::keyClicks(&edit, "ab");
        QSignalSpy moves(&edit, &QLineEdit::cursorPositionChanged);
        paste();
        const qsizetype movesByPaste = moves.size();
        QTest::keyClicks(&edit, "c");
        QStringList seen{edit.text()};
        while (edit.isUndoAvailable()) {
            edit.undo();
            seen << edit.text();
        }
        return std::make_pair(seen, movesByPaste);
    };
    QLineEdit plain;
    QGuiApplication::clipboard()->setText(QStringLiteral("xy"));
    const auto expected = steps(plain, [&] { plain.paste(); });
    ASSERT_EQ(expected.first, QStringList({"abxyc", "abxy", "ab", ""}));
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    for (const Way way : {Way::CtrlV, Way::ShiftInsert, Way::ContextMenu, Way::MiddleClick}) {
        if (way == Way::MiddleClick && !selection)
            continue;
        SCOPED_TRACE(int(way));
        test::startProgram();
        std::pair<QStringList, qsizetype> seen;
        test::PromptHand hand([&](QInputDialog&, QLineEdit& edit) {
            edit.clear();
            seen = steps(edit, [&] { insertBy(way, edit, QStringLiteral("xy")); });
        });
        rt::DialogServices real;
        real.prompt("", "", "");
        EXPECT_EQ(seen, expected);
    }
}

}  // namespace
