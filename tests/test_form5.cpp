/*
 * Checks that form 5 lists the board cells a knight reaches from a given cell. A case types x and
 * y and expects the header, then one line per reachable cell, in rising x and then rising y. The
 * header is there even when reading a coordinate fails, so failing cases expect it alone together
 * with the error.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::SolverCase;

const QString kHeader = QStringLiteral("x      y");

// A cell line: x, four blanks, y, each number with its own blanks.
QString cell(int x, int y)
{
    // The six blanks are the four between the columns plus one that belongs to each number. The
    // fixed blank in front suits only numbers without a minus sign, which holds for cells from 1
    // to 8.
    return QStringLiteral(" %1      %2 ").arg(x).arg(y);
}

QStringList board(std::initializer_list<std::pair<int, int>> cells)
{
    QStringList lines{kHeader};
    for (auto [x, y] : cells)
        lines << cell(x, y);
    return lines;
}

class Task4 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task4, PrintsTheKnightsCells)
{
    test::expectRun(5, GetParam());
}

// From corner 1, 1 only 2, 3 and 3, 2 lie on the board. From 10, 10 the nearest moves end at 8, 9
// and 9, 8, both outside, so only the header remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, Task4,
    ::testing::Values(
        SolverCase{"corner", {"1", "1"}, board({{2, 3}, {3, 2}})},
        SolverCase{"centre", {"4", "4"},
                   board({{2, 3}, {2, 5}, {3, 2}, {3, 6}, {5, 2}, {5, 6}, {6, 3}, {6, 5}})},
        SolverCase{"edge", {"2", "1"}, board({{1, 3}, {3, 3}, {4, 2}})},
        SolverCase{"farCorner", {"8", "8"}, board({{6, 7}, {7, 6}})},
        // Nothing tests the coordinates: off-board pieces still reach board cells.
        SolverCase{"offBoardLow", {"0", "0"}, board({{1, 2}, {2, 1}})},
        SolverCase{"offBoardHigh", {"9", "9"}, board({{7, 8}, {8, 7}})},
        SolverCase{"outOfReach", {"10", "10"}, board({})},
        // The variant differences leave the 16-bit range and widen.
        SolverCase{"largestCoordinates", {"32767", "-32768"}, board({})},
        SolverCase{"smallestCoordinates", {"-32768", "-32768"}, board({})},
        SolverCase{"cancelledFirst", {test::Cancel}, {kHeader}, test::kTypeMismatch},
        SolverCase{"textSecond", {"3", "abc"}, {kHeader}, test::kTypeMismatch},
        SolverCase{"coordinateOverflow", {"32768"}, {kHeader}, test::kOverflow}),
    test::CaseName());

// Joining two boards puts the second header directly below the last cell of the first run.
TEST(Task4Runs, SecondRunStartsBelowWithItsOwnHeader)
{
    EXPECT_EQ(test::runTwice(5, {"1", "1"}, {"8", "8"}).printed, board({{2, 3}, {3, 2}}) + board({{6, 7}, {7, 6}}));
}

}  // namespace
