#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form6 final : public TaskPage {
public:
    Form6() : TaskPage(6, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm6()
{
    return new Form6;
}

}  // namespace pages
