// The prompts every solver shows on its first run: texts, empty titles and
// the defaults its listing passes.
#include "support.h"

#include <gtest/gtest.h>

namespace {

// One row scripts a page's first run: answers go in by position, and prompts holds what must be
// asked in the same order, so both lists have equal length.
struct PromptRow {
    int form;
    std::vector<test::Answer> answers;
    std::vector<test::Prompt> prompts;  // text, title, default
};

using test::kSetPrompt;
using test::kSizePrompt;

std::vector<PromptRow> rows()
{
    // A size of 2 with elements 1 and 2 where the page reads an array.
    const test::Prompt size{kSizePrompt, "", ""}, sizeNumber{kSizePrompt, "", "0"}, element{"", "", ""};
    // These pages differ from the common pattern in wording, count or default. Form 13, for
    // example, takes size 2, elements 1 and 2, then answers 3 to a fourth, textless prompt whose
    // default is "0".
    std::vector<PromptRow> r = {
        {4, {"1", "2"}, {element, element}},
        {5, {"1", "2"}, {element, element}},
        {7, {"2", "1", "2"}, {sizeNumber, element, element}},
        {9, {"2", "1", "2", "1.5", "1"},
         {size, {kSetPrompt, "", ""}, {kSetPrompt, "", ""}, {"введите число", "", ""}, {"точность", "", "0"}}},
        {10, {"2", "1", "2"}, {sizeNumber, element, element}},
        {11, {"2", "1", "2"}, {sizeNumber, element, element}},
        {12, {"2", "1", "2"}, {sizeNumber, element, element}},
        {13, {"2", "1", "2", "3"}, {size, element, element, {"", "", "0"}}},
        {14, {"2", "1", "2"}, {size, {kSetPrompt, "", ""}, {kSetPrompt, "", ""}}},
        {17, {"2", "1", "2"}, {sizeNumber, element, element}},
    };
    // The remaining pages share one pattern, with an empty size default rather than "0"; together
    // with the rows above, forms 2 to 21 each appear once.
    for (int form : {2, 3, 6, 8, 15, 16, 18, 19, 20, 21})
        r.push_back({form, {"2", "1", "2"}, {size, element, element}});
    return r;
}

TEST(Prompts, EveryPageAsksAsItsListingSays)
{
    for (const PromptRow& row : rows()) {
        SCOPED_TRACE("Form" + std::to_string(row.form));
        test::ScriptedServices script;
        // Restarted for each row because a later run can offer the previous answer as its default.
        test::startProgram();
        script.answer(row.answers);
        test::solve(row.form);
        EXPECT_TRUE(script.errors.isEmpty()) << script.errors.join(' ').toStdString();
        // Must be fatal: the loop below indexes script.prompts by the expected count.
        ASSERT_EQ(script.prompts.size(), row.prompts.size());
        for (size_t k = 0; k < row.prompts.size(); ++k) {
            EXPECT_EQ(script.prompts[k].text, row.prompts[k].text) << "prompt " << k;
            EXPECT_EQ(script.prompts[k].title, row.prompts[k].title) << "prompt " << k;
            EXPECT_EQ(script.prompts[k].defaultText, row.prompts[k].defaultText) << "prompt " << k;
        }
    }
}

}  // namespace
