/*
 * Turns a stalled loop counter into a thrown overflow error.
 */
#include "loops.h"

namespace rt {

void raiseCounterStuck(const Variant& counter, const Variant& step)
{
    // Every kind but Single reports the double range.
    raiseStuckCounter(everyDigit(counter), plainText(step),
                      counter.kind() == Variant::Kind::Single ? kSingleRange : kDoubleRange);
}

}  // namespace rt
