// The twenty-one page instance slots, the page reference through them and
// the page switch that every task button and menu button performs.
#pragma once

#include "runtime/app.h"
#include "runtime/page.h"

namespace menu {

constexpr int kPageCount = 21;

// The slot of page FormN (N = 1 to 21).
rt::PageSlot& slot(int form);

// Page reference: read the slot, have the running program's description of
// the page create it into the slot when empty, read the slot again.
rt::Page& page(int form);

// The two orders of the page switch, each step with its status check.
void hideThenShow(int hideForm, int showForm);
void showThenHide(int showForm, int hideForm);

}  // namespace menu
