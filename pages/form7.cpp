#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form7 final : public TaskPage {
public:
    Form7() : TaskPage(7, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm7()
{
    return new Form7;
}

}  // namespace pages
