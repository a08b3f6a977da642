// A control looked up by a name its page does not have, and a page that
// cannot be built: each is a run-time error that names the page, never a
// null pointer to trip over later.
#include "support.h"

#include "menu/slots.h"
#include "pages/forms.h"
#include "runtime/errors.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct LookupCase {
    int form;
    const char* name;
    bool asButton;
    const char* message;  // nullptr: the control is there
};

TEST(ControlLookup, ANameThePageLacksIsAnErrorNamingPageAndName)
{
    test::startProgram();
    test::openTask(4);
    const LookupCase cases[] = {
        {1, "Command20", true, nullptr},
        {4, "Text1", false, nullptr},
        {1, "Command21", false, "Не удалось создать окно Form1: в нём нет элемента Command21."},
        {1, "Label1", true, "Не удалось создать окно Form1: в нём нет кнопки Label1."},  // there, but no button
        {4, "command1", true, "Не удалось создать окно Form4: в нём нет кнопки command1."},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const rt::Page& page = test::pageOf(c.form);
        std::optional<rt::RuntimeError> error;
        QWidget* found = nullptr;
        try {
            found = c.asButton ? page.control<QAbstractButton>(c.name) : page.control(c.name);
        } catch (const rt::RuntimeError& e) {
            error = e;
        }
        if (!c.message) {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->objectName(), c.name);
            EXPECT_FALSE(error);
            continue;
        }
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), rt::ErrorKind::PageBuild);
        EXPECT_EQ(error->message(), QString::fromUtf8(c.message));
    }
}

// A failed show or hide and a page that cannot be built are two kinds of
// failure; both end the program.
TEST(PageErrors, ASwitchThatFailsAndAPageThatCannotBeBuiltAreKindsOfTheirOwn)
{
    test::startProgram();
    rt::Page& menuPage = test::pageOf(1);
    EXPECT_EQ(test::errorOf([&] { rt::statusCheck(rt::Status::Failed, menuPage, rt::PageOperation::Show); }),
              rt::ErrorKind::PageSwitch);
    rt::PageSlot slot;
    const rt::PageDescription none{QStringLiteral("Form22"), [] { return static_cast<rt::Page*>(nullptr); }, &slot};
    EXPECT_EQ(test::errorOf([&] { rt::createPage(none); }), rt::ErrorKind::PageBuild);
    EXPECT_EQ(slot.page(), nullptr);
    EXPECT_EQ(test::errorOf([&] { menuPage.control(QStringLiteral("Text1")); }), rt::ErrorKind::PageBuild);
}

TEST(PageErrors, APageThatCannotBeBuiltIsReportedAndEndsTheProgram)
{
    test::ScriptedServices script;
    test::endProgram();
    rt::ProjectDescription project = pages::project();
    project.pages[4].create = [] { return static_cast<rt::Page*>(nullptr); };  // Form5
    rt::Program program(project);
    ASSERT_TRUE(program.started());
    test::click(1, QStringLiteral("Command4"));
    EXPECT_EQ(script.errors, QStringList{"Не удалось создать окно Form5."});
    EXPECT_EQ(script.exitStatuses, std::vector<int>{1});
    EXPECT_EQ(menu::slot(5).page(), nullptr);
}

}  // namespace
