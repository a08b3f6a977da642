#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form18 final : public TaskPage {
public:
    Form18() : TaskPage(18, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm18()
{
    return new Form18;
}

}  // namespace pages
