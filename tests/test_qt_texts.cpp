// Qt's own texts (the context menus of the listing box and of the prompt's
// entry field) in Russian, and in English when the translation is missing.
#include "support.h"

#include "runtime/app.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The menu entries as a user reads them: no access-key marks, no shortcuts.
std::string entries(QMenu* menu)
{
    std::unique_ptr<QMenu> owner(menu);
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    return texts.join(QStringLiteral(", ")).toStdString();
}

std::string listingBoxMenu()
{
    test::openTask(2);
    auto* box = test::pageOf(2).findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    EXPECT_NE(box, nullptr);
    return box ? entries(box->createStandardContextMenu()) : std::string();
}

std::string promptEntryMenu()
{
    QInputDialog dialog;
    dialog.setTextValue(QString());  // makes the entry field
    auto* edit = dialog.findChild<QLineEdit*>();
    EXPECT_NE(edit, nullptr);
    return edit ? entries(edit->createStandardContextMenu()) : std::string();
}

class QtTexts : public ::testing::Test {
protected:
    // Every test starts with Qt's built-in English texts (see main.cpp).
    void SetUp() override { test::startProgram(); }
};

TEST_F(QtTexts, ContextMenusAreRussianOnceTheTranslationIsLoaded)
{
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
    if (!QFileInfo::exists(file))
        GTEST_SKIP() << file.toStdString() << " is not installed";
    ASSERT_TRUE(rt::installQtTranslation());

    const std::string russian =
        "Отменить действие, Повторить действие, Вырезать, Копировать, Вставить, Удалить, Выделить всё";
    EXPECT_EQ(listingBoxMenu(), russian);
    EXPECT_EQ(promptEntryMenu(), russian);
}

TEST_F(QtTexts, AMissingTranslationLeavesEnglishAndIsNoError)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(rt::installQtTranslation(empty.path()));
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());

    const std::string english = "Undo, Redo, Cut, Copy, Paste, Delete, Select All";
    EXPECT_EQ(listingBoxMenu(), english);
    EXPECT_EQ(promptEntryMenu(), english);
}

}  // namespace
