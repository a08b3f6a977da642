// Tasks 9 and 10: one solver, the largest article size the site takes,
// with each page's own lower bound.
#pragma once

#include "taskpage.h"

namespace pages {

class ArticlePage final : public TaskPage {
public:
    ArticlePage(int form, const QString& statement, const QString& listing, Integer lowest);

private:
    void solve() override;  // Command1_Click

    const Integer lowest_;
    FixedArray<Integer> a;
    Variant max;
    Integer n;
};

}  // namespace pages
