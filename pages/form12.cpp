#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form12 final : public TaskPage {
public:
    Form12() : TaskPage(12, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm12()
{
    return new Form12;
}

}  // namespace pages
