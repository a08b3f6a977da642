#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form8 final : public TaskPage {
public:
    Form8() : TaskPage(8, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm8()
{
    return new Form8;
}

}  // namespace pages
