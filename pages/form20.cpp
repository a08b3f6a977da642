#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form20 final : public TaskPage {
public:
    Form20() : TaskPage(20, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm20()
{
    return new Form20;
}

}  // namespace pages
