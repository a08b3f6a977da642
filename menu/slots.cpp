#include "slots.h"

#include <QString>

#include <array>
#include <stdexcept>

namespace menu {

namespace {
std::array<rt::PageSlot, kPageCount> pageSlots;
rt::ProjectDescription description;
}  // namespace

rt::PageSlot& slot(int form)
{
    return pageSlots.at(size_t(form - 1));
}

void setProject(const rt::ProjectDescription& project)
{
    description = project;
}

const rt::ProjectDescription& project()
{
    return description;
}

rt::Page& page(int form)
{
    if (!slot(form).page) {
        const QString name = QStringLiteral("Form%1").arg(form);
        for (const rt::PageDescription& d : description.pages) {
            if (d.name == name)
                rt::createPage(d);
        }
    }
    rt::Page* instance = slot(form).page;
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

namespace testing {

void releaseAll()
{
    for (rt::PageSlot& s : pageSlots) {
        delete s.page;
        s.page = nullptr;
    }
}

}  // namespace testing

}  // namespace menu
