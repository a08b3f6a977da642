#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form16 final : public TaskPage {
public:
    Form16() : TaskPage(16, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm16()
{
    return new Form16;
}

}  // namespace pages
