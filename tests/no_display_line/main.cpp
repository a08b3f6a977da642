// Prints the line the program gives when it cannot open a window, so that
// the start-up tests compare with the program's own words.
#include "runtime/errors.h"

#include <cstdio>

int main()
{
    return std::fputs(rt::kNoDisplayMessage, stdout) < 0 ? 1 : 0;
}
