// What a screen reader is told about each page and control: every window is
// captioned "Zorvat" and the menu buttons show only a picture.
#include "support.h"

#include "pages/taskpage.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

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
        EXPECT_EQ(spoken(label), "Условие задачи");
        // The statement itself is still there to be read.
        EXPECT_FALSE(spoken(label, QAccessible::Description).isEmpty());
        EXPECT_EQ(spoken(label, QAccessible::Description), label->property("text").toString());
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

}  // namespace
