#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form17 final : public TaskPage {
public:
    Form17() : TaskPage(17, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm17()
{
    return new Form17;
}

}  // namespace pages
