// The layout table of the twenty task pages, one row a page, in twips.
#include "taskpage.h"

#include <array>
#include <stdexcept>

namespace pages {

namespace {

using rt::FontSpec;
using rt::kBoldWeight;
using rt::kHighlightText;
using rt::kInactiveBorder;
using rt::kNormalWeight;
using rt::kWesternCharset;
using rt::kWhite;

// The weight has no default here because the rows use this face in both normal and bold.
constexpr FontSpec sans(double points, int weight) { return FontSpec{"MS Sans Serif", points, weight}; }
// Bold unless told otherwise, as the rows use it. Neither helper sets a charset; a font that needs
// one is written out as a full FontSpec, like the solve font of form 3 and the menu font of form
// 18.
constexpr FontSpec arial(double points, int weight = kBoldWeight) { return FontSpec{"Arial", points, weight}; }

// Short names keep a table row readable. The letters follow the order in the enumerator's name;
// where L stands twice, the first is the label and the second the listing.
constexpr auto kMLSL = TabPattern::MenuLabelSolveListing;
// The pattern of forms 7 to 12 and 15 to 21.
constexpr auto kLSML = TabPattern::LabelSolveMenuListing;
// Used by forms 13 and 14 alone.
constexpr auto kSMLL = TabPattern::SolveMenuLabelListing;

// Rows must stay in form order without gaps, since the lookup goes by position and never reads the
// form number in a row. A box is left, top, width, height; left may be negative, as in form 6. At
// 96 dpi a pixel is 15 twips, so a client width of 15240 is 1016 pixels. Empty braces give a
// default font, and fields left off the end of a row take their defaults; just form 2 fills them
// all. A missing row would still compile, as an empty last entry.
const std::array<TaskLayout, 20> kRows = {{
    // form, client, page font, label, label font, label colour,
    // listing, listing font, solve, solve font, menu, menu font, tabs
    {2, 15240, 6525, {}, {0, 3480, 7575, 2175}, sans(13.5, kNormalWeight), kWhite,
     {7920, 0, 7695, 6495}, sans(12, kBoldWeight), {5760, 5640, 1935, 735}, sans(18, kNormalWeight),
     {0, 6000, 735, 495}, {}, kMLSL, rt::kHighlight, rt::rgb(0, 255, 0), true},
    {3, 15240, 6345, {}, {0, 3720, 7695, 1815}, sans(18, kNormalWeight), kHighlightText,
     {7680, 0, 7815, 6375}, sans(9.75, kBoldWeight), {5280, 5520, 2175, 735},
     FontSpec{"Arial", 15.75, kBoldWeight, kWesternCharset}, {0, 5880, 735, 495}, {}, kMLSL},
    {4, 15240, 6465, {}, {120, 2760, 7455, 2895}, arial(12), kInactiveBorder,
     {7680, 0, 7935, 6375}, sans(9.75, kBoldWeight), {5400, 5640, 1935, 735}, arial(14.25),
     {0, 6000, 735, 495}, {}, kMLSL},
    {5, 15240, 6345, {}, {120, 3120, 7455, 2535}, arial(12), kInactiveBorder,
     {7680, 0, 8055, 6255}, sans(9.75, kBoldWeight), {5400, 5640, 2055, 615}, arial(15.75),
     {0, 5880, 735, 495}, {}, kMLSL},
    {6, 15240, 6300, {}, {-120, 3120, 7815, 2535}, arial(12), kHighlightText,
     {7920, 0, 7695, 6255}, sans(9.75, kBoldWeight), {5760, 5640, 1935, 615}, arial(14.25),
     {0, 5880, 735, 495}, {}, kMLSL},
    {7, 15240, 6420, {}, {0, 3240, 8055, 2415}, arial(14.25), kInactiveBorder,
     {8280, 0, 7095, 6375}, sans(9.75, kBoldWeight), {5760, 5760, 2295, 615}, arial(18),
     {0, 6000, 735, 495}, {}, kLSML},
    {8, 15240, 6525, {}, {0, 3480, 7695, 2175}, arial(15.75), kInactiveBorder,
     {7800, 0, 7815, 6495}, sans(9.75, kBoldWeight), {5520, 5760, 2055, 735}, arial(18),
     {0, 6120, 735, 495}, {}, kLSML},
    {9, 15240, 6555, {}, {0, 3840, 7935, 1935}, arial(14.25), kInactiveBorder,
     {8040, 0, 7455, 6495}, sans(9.75, kBoldWeight), {5760, 5880, 2055, 615}, arial(15.75),
     {0, 6120, 735, 495}, {}, kLSML},
    {10, 15240, 6420, sans(12, kNormalWeight), {0, 3240, 7575, 2415}, arial(12), kHighlightText,
     {7800, 0, 7815, 6375}, sans(12, kBoldWeight), {5160, 5760, 2055, 615}, arial(15.75),
     {0, 5880, 735, 555}, arial(15.75), kLSML},
    {11, 15240, 6360, {}, {0, 3000, 7935, 2415}, arial(12), kHighlightText,
     {7800, 0, 8055, 6375}, sans(12, kBoldWeight), {5640, 5520, 1815, 735}, arial(14.25),
     {0, 5880, 735, 495}, {}, kLSML},
    {12, 15240, 6090, {}, {0, 3840, 7935, 1455}, arial(14.25), kHighlightText,
     {7680, 0, 7935, 6015}, sans(12, kBoldWeight), {5640, 5280, 1935, 735}, arial(15.75),
     {0, 5640, 735, 495}, {}, kLSML},
    {13, 15240, 5985, sans(12, kBoldWeight), {120, 3120, 7935, 2055}, arial(14.25), kHighlightText,
     {8040, 0, 7695, 5895}, sans(9.75, kBoldWeight), {6000, 5160, 1815, 735}, arial(18),
     {0, 5520, 735, 495}, sans(8.25, kNormalWeight), kSMLL},
    {14, 15240, 6165, {}, {120, 3960, 8055, 1455}, arial(14.25), kInactiveBorder,
     {8160, 0, 7335, 6135}, sans(9.75, kBoldWeight), {5880, 5400, 2055, 735}, arial(18),
     {0, 5640, 735, 495}, {}, kSMLL},
    {15, 15240, 6255, {}, {0, 4080, 8175, 1455}, arial(14.25), kHighlightText,
     {8160, 0, 7575, 6255}, sans(9.75, kBoldWeight), {6120, 5520, 1935, 735}, arial(15.75),
     {0, 5760, 735, 495}, {}, kLSML},
    {16, 15240, 5880, {}, {0, 3720, 7575, 1455}, arial(14.25), kHighlightText,
     {7680, 0, 7815, 5895}, sans(9.75, kBoldWeight), {5520, 5160, 1815, 615}, arial(18),
     {0, 5400, 735, 495}, {}, kLSML},
    {17, 15225, 5985, {}, {120, 3360, 7815, 1935}, arial(14.25), kHighlightText,
     {7920, 0, 7215, 5895}, sans(12, kBoldWeight), {5760, 5280, 1935, 615}, arial(18),
     {0, 5520, 735, 495}, {}, kLSML},
    {18, 15240, 6105, {}, {0, 3240, 7935, 1935}, arial(14.25), kHighlightText,
     {7440, 0, 8175, 6015}, sans(9.75, kBoldWeight), {5520, 5280, 1815, 735}, arial(18),
     {0, 5640, 735, 495}, FontSpec{"Curlz MT", 8.25, kBoldWeight, kWesternCharset}, kLSML},
    {19, 15240, 6570, {}, {120, 3360, 8175, 2415}, arial(14.25), kHighlightText,
     {8520, 0, 7335, 6495}, sans(12, kBoldWeight), {6120, 5880, 2055, 735}, arial(18),
     {0, 6120, 735, 495}, {}, kLSML},
    {20, 15240, 6390, {}, {0, 3600, 7695, 1935}, arial(14.25), kHighlightText,
     {7680, 0, 8055, 6375}, sans(9.75, kBoldWeight), {5400, 5640, 2055, 735}, arial(18),
     {0, 5880, 735, 495}, {}, kLSML},
    {21, 15240, 6510, {}, {0, 4320, 8175, 1455}, arial(14.25), kHighlightText,
     {8160, 0, 7575, 6495}, sans(12, kBoldWeight), {5760, 5760, 2175, 735}, arial(18),
     {0, 6000, 735, 495}, {}, kLSML},
}};

}  // namespace

// Returns a reference into the constant table, so the caller copies and frees nothing, and the
// layout stays valid while the program runs.
const TaskLayout& taskLayout(int form)
{
    // The check must come before the subtraction: a number below the first form would go negative
    // and turn into a huge index as size_t. The start-up page, Form1, has no row here and ends in
    // this exception.
    if (form < kFirstTaskForm || form > kLastTaskForm)
        throw std::out_of_range("no such task page");
    // The first row belongs to form 2 and has index 0; form 21 is the twentieth row, index 19. The
    // operator does no range check of its own.
    return kRows[size_t(form - kFirstTaskForm)];
}

}  // namespace pages
