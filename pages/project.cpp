/*
 * Gathers what the runtime starts from: each form's name, factory and slot, the start-up page's
 * name and the warm-up controls.
 */
#include "forms.h"

#include "menu/form1.h"
#include "menu/slots.h"
#include "taskpage.h"

namespace pages {

rt::ProjectDescription project()
{
    using Factory = rt::Page* (*)();
    // Position decides the form: entry form - 1 builds it, so Form7 takes factories[6]. Keep at
    // least menu::kPageCount entries in form order.
    static const Factory factories[] = {
        menu::createForm1, createForm2,  createForm3,  createForm4,  createForm5,  createForm6,  createForm7,
        createForm8,       createForm9,  createForm10, createForm11, createForm12, createForm13, createForm14,
        createForm15,      createForm16, createForm17, createForm18, createForm19, createForm20, createForm21,
    };
    rt::ProjectDescription description;
    for (int form = 1; form <= menu::kPageCount; ++form)
        description.pages.push_back({QStringLiteral("Form%1").arg(form), factories[form - 1], &menu::slot(form)});
    description.startUp = QStringLiteral("Form1");
    description.warmUp = warmUpControls();
    return description;
}

}  // namespace pages
