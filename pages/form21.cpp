#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form21 final : public TaskPage {
public:
    Form21() : TaskPage(21, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm21()
{
    return new Form21;
}

}  // namespace pages
