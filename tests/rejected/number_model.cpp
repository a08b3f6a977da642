// Expressions the compiler must refuse, one case each. The script beside
// this file compiles every case twice: as written, which must fail with
// exactly the error its mark quotes (another error, a typo's or a syntax
// error's, fails the test), and with TWIN set, where the case's accepted
// twin stands in for the refused expression and must compile.
#include "runtime/fixedarray.h"
#include "runtime/value.h"

using namespace rt;

#ifdef TWIN
#define REFUSED(refused, twin) twin
#else
#define REFUSED(refused, twin) refused
#endif

[[maybe_unused]] static void probe()
{
    [[maybe_unused]] int computed = 3;
    FixedArray<Integer> a;
    Integer k;
#if CASE == 1  // literalInASum refused with: call to non-'constexpr' function 'void rt::detail::integerLiteralOutside16Bits()'
    (void)(k + REFUSED(40000, 32767));
#elif CASE == 2  // literalInAComparison refused with: call to non-'constexpr' function 'void rt::detail::integerLiteralOutside16Bits()'
    (void)(REFUSED(k, Variant(k)) < 40000);
#elif CASE == 3  // literalAssigned refused with: call to non-'constexpr' function 'void rt::detail::integerLiteralOutside16Bits()'
    k = REFUSED(-32769, -32768);
#elif CASE == 4  // computedInASum refused with: the value of 'computed' is not usable in a constant expression
    (void)(k + REFUSED(computed, Integer::checked(computed)));
#elif CASE == 5  // computedInAComparison refused with: the value of 'computed' is not usable in a constant expression
    (void)(k < REFUSED(computed, Integer::checked(computed)));
#elif CASE == 6  // constantIndexAbove refused with: call to non-'constexpr' function 'void rt::detail::constantIndexOutside1To100()'
    (void)a[REFUSED(101, 100)];
#elif CASE == 7  // constantIndexBelow refused with: call to non-'constexpr' function 'void rt::detail::constantIndexOutside1To100()'
    (void)a[REFUSED(0, 1)];
#elif CASE == 8  // computedConstantIndex refused with: the value of 'computed' is not usable in a constant expression
    (void)REFUSED(a[computed], a(Variant(computed)));
#elif CASE == 9  // integerAsAConstantIndex refused with: no match for 'operator[]' in 'a[k]'
    (void)REFUSED(a[k], a(k));
#endif
}
