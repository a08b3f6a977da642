/*
 * Starts the program by handing its project description to rt::run.
 */
#include "pages/forms.h"
#include "runtime/app.h"

int main(int argc, char** argv)
{
    return rt::run(argc, argv, pages::project());
}
