#include "support.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using test::SolverCase;

const QString kHeader = QStringLiteral("x       y");

// The header line followed by one cell line per (x, y): x, three blanks, y.
QStringList board(const std::vector<std::pair<int, int>>& cells)
{
    QStringList lines{kHeader};
    for (const auto& [x, y] : cells)
        lines << QStringLiteral(" %1 ").arg(x) + "   " + QStringLiteral(" %1 ").arg(y);
    return lines;
}

const QStringList kMainDiagonal = board({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}});

class Task3 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task3, PrintsWhatTheListingPrints)
{
    test::expectRun(4, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Task3,
    ::testing::Values(
        SolverCase{"corner", {"1", "1"}, kMainDiagonal},
        SolverCase{"middle", {"4", "5"},
                   board({{1, 2}, {1, 8}, {2, 3}, {2, 7}, {3, 4}, {3, 6}, {4, 5}, {5, 4}, {5, 6}, {6, 3},
                          {6, 7}, {7, 2}, {7, 8}, {8, 1}})},
        SolverCase{"otherCorner", {"8", "1"},
                   board({{1, 8}, {2, 7}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2}, {8, 1}})},
        SolverCase{"offBoardZero", {"0", "0"}, kMainDiagonal},
        SolverCase{"offBoardNine", {"9", "9"}, kMainDiagonal},
        SolverCase{"offBoardNoCell", {"20", "1"}, {kHeader}},
        // The sums leave the 16-bit range; the variant arithmetic widens.
        SolverCase{"largest", {"32767", "32767"}, kMainDiagonal},
        SolverCase{"largestOneCell", {"32767", "32760"}, board({{8, 1}})},
        SolverCase{"smallest", {"-32768", "-32768"}, kMainDiagonal},
        SolverCase{"cancelledFirst", {test::Cancel}, {kHeader}, test::kTypeMismatch},
        SolverCase{"secondNoNumber", {"3", "abc"}, {kHeader}, test::kTypeMismatch},
        SolverCase{"coordinateOverflow", {"32768"}, {kHeader}, test::kOverflow}),
    test::CaseName());

// Each run starts below the previous one with its own header; the earlier
// coordinates play no part and the prompts offer nothing.
TEST(Task3Runs, SecondRunPrintsItsOwnHeader)
{
    QStringList expected = kMainDiagonal;
    expected << kHeader;
    EXPECT_EQ(test::runTwice(4, {"1", "1"}, {"20", "1"}).printed, expected);
}

}  // namespace
