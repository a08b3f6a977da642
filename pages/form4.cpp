#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form4 final : public TaskPage {
public:
    Form4() : TaskPage(4, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm4()
{
    return new Form4;
}

}  // namespace pages
