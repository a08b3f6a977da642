// Expressions the compiler must refuse. The script beside this file builds
// it once with CASE=0, which must compile, and once per case below, which
// must fail with the diagnostic its `expect:` names: a case that fails for
// another reason (a typo) does not count.
#include "runtime/fixedarray.h"
#include "runtime/value.h"

using namespace rt;

[[maybe_unused]] static void probe()
{
    [[maybe_unused]] int computed = 3;
    FixedArray<Integer> a;
    Integer k;
#if CASE == 0
    // What the cases below are near to, and compiles.
    k = k + 1;
    (void)(k < 32767);
    (void)(Variant(k) < 40000);
    (void)a[1];
    (void)a[100];
    (void)a(k);
    (void)a(Variant(computed));
    k = Integer::checked(computed);
#elif CASE == 1  // expect: integerLiteralOutside16Bits
    (void)(k + 40000);
#elif CASE == 2  // expect: integerLiteralOutside16Bits
    (void)(k < 40000);
#elif CASE == 3  // expect: integerLiteralOutside16Bits
    k = -32769;
#elif CASE == 4  // expect: computed
    (void)(k + computed);
#elif CASE == 5  // expect: computed
    (void)(k < computed);
#elif CASE == 6  // expect: constantIndexOutside1To100
    (void)a[101];
#elif CASE == 7  // expect: constantIndexOutside1To100
    (void)a[0];
#elif CASE == 8  // expect: computed
    (void)a[computed];
#endif
}
