#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form15 final : public TaskPage {
public:
    Form15() : TaskPage(15, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm15()
{
    return new Form15;
}

}  // namespace pages
