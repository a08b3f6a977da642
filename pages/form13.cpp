#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

class Form13 final : public TaskPage {
public:
    Form13() : TaskPage(13, QString(), QString()) {}
};

}  // namespace

rt::Page* createForm13()
{
    return new Form13;
}

}  // namespace pages
