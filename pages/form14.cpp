#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form14 final : public TaskPage {
public:
    Form14() : TaskPage(14, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm14()
{
    return new Form14;
}

}  // namespace pages
