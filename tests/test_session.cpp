// A long random session over the real program: buttons, keys and random
// answers at every prompt. Reproducible from its seed (ZORVAT_SESSION_SEED).
#include "support.h"

#include "pages/taskpage.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <random>

namespace {

// Answers every prompt from the generator that also picks the steps, so one seed fixes the whole
// session, answers included.
class RandomAnswers : public test::ScriptedServices {
public:
    // Keeps a reference, not a copy: the generator must outlive this object, and each answer moves
    // on the sequence that the step loop draws from.
    explicit RandomAnswers(std::mt19937& rng) : rng_(rng) {}

    std::optional<QString> prompt(const QString& text, const QString& title, const QString& defaultText) override
    {
        ++prompted;
        static const char* const odd[] = {"", " ", "abc", "1.2.3", "2,5", " 3.5 ", "-0.5", "1e3", "32767",
                                          "-32768", "32768", "-40000", "1e40", "12x", ",", "7,"};
        // Ten equally likely draws: 0 to 4 take one case each, 5 to 9 fall to the default, so half
        // of the answers are plain numbers from -20 to 20.
        switch (pick(0, 9)) {
        case 0: return std::nullopt;  // cancel
        case 1: return QString::fromLatin1(odd[pick(0, int(std::size(odd)) - 1)]);
        case 2: return QString::number(pick(-5, 130));  // sizes around the edges
        case 3: return QStringLiteral("%1,%2").arg(pick(-9, 9)).arg(pick(0, 9));
        case 4: return defaultText;
        default:
            (void)text, (void)title;
            return QString::number(pick(-20, 20));
        }
    }

    // Both ends are inclusive, hence the -1 wherever a list size is the upper end. An extra draw
    // anywhere changes all that follows for the same seed.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    int prompted = 0;

private:
    std::mt19937& rng_;
};

// Counts as well as returns, because with two pages visible the pointer alone, the last one found,
// would hide the mistake.
QWidget* visiblePage(int* count)
{
    QWidget* shown = nullptr;
    *count = 0;
    for (int form = 1; form <= menu::kPageCount; ++form) {
        rt::Page* p = menu::slot(form).page();
        if (p && p->isVisible()) {
            shown = p;
            ++*count;
        }
    }
    return shown;
}

TEST(RandomSession, TenThousandStepsLoseNothing)
{
    // A variable whose text is not a number gives seed 0, since toUInt returns 0 on failure.
    const unsigned seed = qEnvironmentVariableIsSet("ZORVAT_SESSION_SEED")
                              ? qEnvironmentVariable("ZORVAT_SESSION_SEED").toUInt()
                              : 20261227u;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    RandomAnswers user(rng);
    test::startProgram();
    std::array<QStringList, menu::kPageCount + 1> before;
    const QStringList kinds{test::kTypeMismatch, test::kOverflow, test::kIndexOutOfRange};

    for (int step = 0; step < 10000; ++step) {
        int visible = 0;
        QWidget* page = visiblePage(&visible);
        // Must stop the test here: with no visible page the pointer is null, and the lines below
        // use it.
        ASSERT_EQ(visible, 1) << "step " << step;
        const int errorsBefore = int(user.errors.size());
        const auto buttons = page->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
        switch (user.pick(0, 5)) {
        case 0: QTest::keyClick(page->focusWidget(), Qt::Key_Tab); break;
        case 1: QTest::keyClick(page->focusWidget(), Qt::Key_Return); break;
        case 2: QTest::keyClick(page->focusWidget(), Qt::Key_Escape); break;
        // Draws 3, 4 and 5 land here, so half of the steps click a button and the rest press a
        // key.
        default: buttons[user.pick(0, int(buttons.size()) - 1)]->click(); break;
        }
        ASSERT_TRUE(user.exitStatuses.empty()) << "the program ended at step " << step;
        for (int e = errorsBefore; e < int(user.errors.size()); ++e) {
            const QString& message = user.errors[e];
            EXPECT_TRUE(std::any_of(kinds.begin(), kinds.end(), [&](const QString& k) { return message.startsWith(k); }))
                << message.toStdString();
        }
        for (int form = 2; form <= menu::kPageCount; ++form) {
            rt::Page* p = menu::slot(form).page();
            // A page not there yet keeps its empty record, so whatever it has printed when first
            // seen passes.
            if (!p)
                continue;
            const QStringList now = p->printedText();
            const QStringList& was = before[form];
            // Whatever was printed stays; only the open last line may grow.
            ASSERT_GE(now.size(), was.size()) << "Form" << form << " step " << step;
            for (int line = 0; line < was.size(); ++line) {
                // With {"a", " 5 "} recorded, "a" must stay equal while " 5 " may have become " 5
                // 7 ".
                if (line + 1 < was.size())
                    ASSERT_EQ(now[line], was[line]) << "Form" << form << " step " << step;
                else
                    ASSERT_TRUE(now[line].startsWith(was[line])) << "Form" << form << " step " << step;
            }
            before[form] = now;
        }
    }
    int opened = 0;
    for (int form = 2; form <= menu::kPageCount; ++form)
        opened += menu::slot(form).page() != nullptr;
    std::cout << "prompts " << user.prompted << ", errors " << user.errors.size() << ", pages opened " << opened << "\n";
    // The final checks keep the session from passing emptily: the loop alone would be content with
    // steps that open no page and meet no prompt.
    EXPECT_EQ(opened, 20);
    EXPECT_GT(user.prompted, 1000);
    EXPECT_FALSE(user.errors.isEmpty());
}

}  // namespace
