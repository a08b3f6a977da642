#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form3 final : public TaskPage {
public:
    Form3() : TaskPage(3, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm3()
{
    return new Form3;
}

}  // namespace pages
