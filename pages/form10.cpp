#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form10 final : public TaskPage {
public:
    Form10() : TaskPage(10, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm10()
{
    return new Form10;
}

}  // namespace pages
