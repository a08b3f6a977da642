/*
 * Holds one slot per page and switches pages through them. A page is created at its first
 * reference, from the description whose slot matches, so a switch to a page not yet created needs
 * a running rt::Program. Each hide or show has its status checked before the next step starts.
 */
#include "slots.h"

#include <array>
#include <stdexcept>

namespace menu {

namespace {
std::array<rt::PageSlot, kPageCount> pageSlots;
}  // namespace

rt::PageSlot& slot(int form)
{
    // Forms count from 1; a number outside 1 to 21 makes at throw std::out_of_range.
    return pageSlots.at(size_t(form - 1));
}

rt::Page& page(int form)
{
    rt::PageSlot& s = slot(form);
    if (!s.page()) {
        const rt::Program* program = rt::Program::running();
        if (!program)
            throw std::logic_error("a page referred to with no program running");
        for (const rt::PageDescription& d : program->project().pages) {
            if (d.slot == &s)
                rt::createPage(d);
        }
    }
    rt::Page* instance = s.page();
    if (!instance)
        throw std::logic_error("page without a description");
    return *instance;
}

void hideThenShow(int hideForm, int showForm)
{
    rt::Page& hidden = page(hideForm);
    rt::statusCheck(rt::hidePage(hidden), hidden, rt::PageOperation::Hide);
    rt::Page& shown = page(showForm);
    rt::statusCheck(rt::showPage(shown), shown, rt::PageOperation::Show);
}

void showThenHide(int showForm, int hideForm)
{
    rt::Page& shown = page(showForm);
    rt::statusCheck(rt::showPage(shown), shown, rt::PageOperation::Show);
    rt::Page& hidden = page(hideForm);
    rt::statusCheck(rt::hidePage(hidden), hidden, rt::PageOperation::Hide);
}

}  // namespace menu
