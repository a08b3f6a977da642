/*
 * Supplies page 11 as a task page that adds no solver of its own.
 */
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form11 final : public TaskPage {
public:
    Form11() : TaskPage(11, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm11()
{
    return new Form11;
}

}  // namespace pages
