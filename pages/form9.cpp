#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form9 final : public TaskPage {
public:
    Form9() : TaskPage(9, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm9()
{
    return new Form9;
}

}  // namespace pages
