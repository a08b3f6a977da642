/*
 * Reports a stalled loop counter as an overflow, with the single or double range.
 */
#include "loops.h"

namespace rt {

void raiseCounterStuck(const Variant& counter, const Variant& step)
{
    raiseOverflow(QStringLiteral("счётчик цикла %1 + %2").arg(everyDigit(counter), plainText(step)),
                  counter.kind() == Variant::Kind::Single ? kSingleRange : kDoubleRange);
}

}  // namespace rt
