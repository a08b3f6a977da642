// The factories of the task pages and the project description.
#pragma once

#include "runtime/app.h"
#include "runtime/page.h"

namespace pages {

rt::Page* createForm2();
rt::Page* createForm3();
rt::Page* createForm4();
rt::Page* createForm5();
rt::Page* createForm6();
rt::Page* createForm7();
rt::Page* createForm8();
rt::Page* createForm9();
rt::Page* createForm10();
rt::Page* createForm11();
rt::Page* createForm12();
rt::Page* createForm13();
rt::Page* createForm14();
rt::Page* createForm15();
rt::Page* createForm16();
rt::Page* createForm17();
rt::Page* createForm18();
rt::Page* createForm19();
rt::Page* createForm20();
rt::Page* createForm21();

// The twenty-one pages with their slots; the start-up page is Form1.
rt::ProjectDescription project();

}  // namespace pages
