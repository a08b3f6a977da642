#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::SolverCase;

class Task1 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task1, PrintsWhatTheListingPrints)
{
    test::expectRun(2, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Task1,
    ::testing::Values(
        SolverCase{"ten", {"10", "1", "2", "-31", "4", "5", "6", "7", "8", "9", "-40"},
                   {" 1  2 -31  4  5  6  7  8  9 -40 ", "otwet-31 "}},
        SolverCase{"sizeZero", {"0"}, {"", "otwet 0 "}},
        SolverCase{"cancelledSize", {test::Cancel}, {}, test::kTypeMismatch},
        SolverCase{"elementOverflow", {"2", "5", "32768"}, {" 5 "}, test::kOverflow}),
    test::CaseName());

}  // namespace
