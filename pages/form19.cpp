#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form19 final : public TaskPage {
public:
    Form19() : TaskPage(19, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm19()
{
    return new Form19;
}

}  // namespace pages
