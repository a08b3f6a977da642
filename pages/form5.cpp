#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form5 final : public TaskPage {
public:
    Form5() : TaskPage(5, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm5()
{
    return new Form5;
}

}  // namespace pages
