// What a screen reader is told about each page and control: every window is
// captioned "Zorvat", the menu buttons show only a picture, and the printed
// text, drawn on the page, is one read-only text to a reader, who is told of
// each print as it comes.
#include "support.h"

#include "pages/taskpage.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

QString spoken(QWidget* w, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(what) : QStringLiteral("<none>");
}

TEST(Accessible, TheMenuAndItsButtons)
{
    test::startProgram();
    rt::Page& form1 = test::pageOf(1);
    EXPECT_EQ(spoken(&form1, QAccessible::Description), "Меню");
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(spoken(form1.control(QStringLiteral("Command%1").arg(k))), QStringLiteral("Задача %1").arg(k));
    EXPECT_EQ(spoken(form1.control("Label1")), "Сборник задач Zorvat по информатике. С решениями.");
}

TEST(Accessible, EveryTaskPageNamesItsTaskAndControls)
{
    test::startProgram();
    for (int form = pages::kFirstTaskForm; form <= pages::kLastTaskForm; ++form) {
        SCOPED_TRACE("Form" + std::to_string(form));
        rt::Page& page = test::pageOf(form);
        EXPECT_EQ(spoken(&page, QAccessible::Description), QStringLiteral("Задача %1").arg(form - 1));
        EXPECT_EQ(spoken(page.control(pages::solveButtonName(form))), "Решение");
        QWidget* back = page.control(pages::menuButtonName(form));
        EXPECT_EQ(spoken(back), "MENU");
        EXPECT_EQ(spoken(back), back->toolTip());
        EXPECT_EQ(spoken(page.control("Text1")), "Текст решения");
        QWidget* label = page.control("Label1");
        // The statement is read as itself, and said to be the statement.
        EXPECT_FALSE(spoken(label).isEmpty());
        EXPECT_EQ(spoken(label), label->property("text").toString());
        EXPECT_EQ(spoken(label, QAccessible::Description), "Условие задачи");
    }
}

TEST(Accessible, NoControlGoesUnnamed)
{
    test::startProgram();
    for (int form = 1; form <= menu::kPageCount; ++form) {
        for (QWidget* w : test::pageOf(form).findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_FALSE(spoken(w).trimmed().isEmpty()) << "Form" << form << " " << w->objectName().toStdString();
    }
}

TEST(Accessible, EveryPageIsAWindowNamedByItsCaption)
{
    test::startProgram();
    for (int form = 1; form <= menu::kPageCount; ++form) {
        SCOPED_TRACE("Form" + std::to_string(form));
        rt::Page& page = test::pageOf(form);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&page);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Window);
        EXPECT_EQ(face->text(QAccessible::Name), "Zorvat");
    }
}

}  // namespace

// Qt tells no one of accessibility events until a screen reader's bridge
// switches its platform accessibility on; the tests switch it on the same
// way, through the platform's own (private) interface.
namespace {

void listenAsAScreenReader(bool on)
{
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    platform->setActive(on);
    ASSERT_EQ(QAccessible::isActive(), on);
}

// Every text insertion a screen reader is told of, with where it went.
class InsertSpy {
public:
    InsertSpy()
    {
        inserts.clear();
        listenAsAScreenReader(true);
        previous_ = QAccessible::installUpdateHandler(&InsertSpy::record);
    }
    ~InsertSpy()
    {
        QAccessible::installUpdateHandler(previous_);
        listenAsAScreenReader(false);
    }

    struct Insert {
        QObject* object;
        int position;
        QString text;
    };
    static inline std::vector<Insert> inserts;
    // The insertions into one object, the listing's own left out.
    static std::vector<Insert> into(const QObject* object)
    {
        std::vector<Insert> found;
        std::copy_if(inserts.begin(), inserts.end(), std::back_inserter(found),
                     [object](const Insert& i) { return i.object == object; });
        return found;
    }

private:
    static void record(QAccessibleEvent* event)
    {
        if (event->type() == QAccessible::TextInserted) {
            auto* insert = static_cast<QAccessibleTextInsertEvent*>(event);
            inserts.push_back({insert->object(), insert->changePosition(), insert->textInserted()});
        }
    }
    QAccessible::UpdateHandler previous_;
};

// The page's printed text as its accessible child, checked to be the one
// text of its kind and in the page's tree both ways.
QAccessibleInterface* printedTextOf(rt::Page& page)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&page);
    QAccessibleInterface* found = nullptr;
    for (int k = 0; k < face->childCount(); ++k) {
        QAccessibleInterface* child = face->child(k);
        if (child && child->text(QAccessible::Name) == "Вывод решения") {
            EXPECT_EQ(found, nullptr) << "one printed text";
            found = child;
            EXPECT_EQ(face->indexOfChild(child), k);
            EXPECT_EQ(child->parent(), face);
        }
    }
    return found;
}

QString readAll(QAccessibleInterface* text)
{
    QAccessibleTextInterface* reader = text->textInterface();
    return reader ? reader->text(0, reader->characterCount()) : QStringLiteral("<no text interface>");
}

TEST(Accessible, ThePrintedTextIsOneReadOnlyTextOutOfTheTabOrder)
{
    test::ScriptedServices script;
    test::startProgram();
    const InsertSpy spy;
    script.answer({"2", "5", "7", "1", "-3"});
    test::solve(2);
    test::solve(2);  // a second run goes on below the first
    rt::Page& page = test::pageOf(2);
    const QString printed = page.printedText().join(u'\n');
    ASSERT_TRUE(printed.startsWith(" 5  7 \notwet ")) << printed.toStdString();

    QAccessibleInterface* text = printedTextOf(page);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->role(), QAccessible::EditableText);
    EXPECT_TRUE(text->state().readOnly);
    EXPECT_FALSE(text->state().focusable);
    EXPECT_FALSE(text->object()->isWidgetType());  // so no Tab stop
    EXPECT_EQ(readAll(text), printed);
    EXPECT_EQ(text->text(QAccessible::Value), printed);
    // Each print said what it added, in order, and nothing else.
    QString heard;
    const auto inserts = InsertSpy::into(page.printedTextObject());
    for (const InsertSpy::Insert& insert : inserts) {
        EXPECT_EQ(insert.position, heard.size()) << insert.text.toStdString();
        heard += insert.text;
    }
    EXPECT_EQ(heard, printed);
    // Each echo, then the answer with the newline before it: the end of
    // the echo line adds nothing to read until the next line holds text.
    EXPECT_EQ(inserts.size(), 5u);

    // Hidden and shown again, the page reads the same.
    test::click(2, pages::menuButtonName(2));
    ASSERT_TRUE(page.isHidden());
    EXPECT_TRUE(text->state().invisible);
    test::openTask(2);
    ASSERT_TRUE(page.isVisible());
    text = printedTextOf(page);
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->state().invisible);
    EXPECT_EQ(readAll(text), printed);

    // Where the second echo's 7 was drawn is where a reader finds it.
    QAccessibleTextInterface* reader = text->textInterface();
    const int seven = int(printed.indexOf(u'7'));
    const QRect drawn = reader->characterRect(seven);
    EXPECT_TRUE(text->rect().contains(drawn));
    EXPECT_EQ(reader->offsetAtPoint(drawn.center()), seven);
}

TEST(Accessible, AnEmptyLineAndAZoneMoveAreHeardAsPrinted)
{
    test::startProgram();
    test::openTask(2);
    rt::Page& page = test::pageOf(2);
    const InsertSpy spy;
    page.Print();
    page.Print(QStringLiteral("a"), rt::comma, QStringLiteral("b"), rt::semi);
    page.Print(QStringLiteral("c"));
    page.Print(rt::comma);
    ASSERT_EQ(page.printedText(), QStringList({"", "a\tbc", "\t"}));
    const std::vector<std::pair<int, QString>> expected = {{0, "\na\tb"}, {4, "c"}, {5, "\n\t"}};
    const auto inserts = InsertSpy::into(page.printedTextObject());
    ASSERT_EQ(inserts.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(inserts[k].position, expected[k].first) << k;
        EXPECT_EQ(inserts[k].text, expected[k].second) << k;
    }
    EXPECT_EQ(readAll(printedTextOf(page)), "\na\tbc\n\t");
}

TEST(Accessible, TheMenuHasNoPrintedText)
{
    test::startProgram();
    rt::Page& menu = test::pageOf(1);
    EXPECT_EQ(menu.printedTextObject(), nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&menu);
    EXPECT_EQ(face->childCount(), int(menu.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size()));
}

}  // namespace
