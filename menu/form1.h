// The menu page: the title and the twenty task buttons.
#pragma once

#include "runtime/layout.h"
#include "runtime/page.h"

namespace menu {

rt::PageLayout form1Layout();
rt::Page* createForm1();

// What every page layout names as its icon.
inline const QString kWindowIcon = QStringLiteral(":/zorvat/zorvat.ico");

}  // namespace menu
