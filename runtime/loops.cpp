#include "fixedarray.h"
#include "loops.h"

namespace rt {

void raiseCounterStuck(const Variant& counter, const Variant& step)
{
    const bool single = counter.kind() == Variant::Kind::Single;
    raiseOverflow(QStringLiteral("счётчик цикла %1 + %2").arg(counter.number(), 0, 'g', single ? 9 : 17).arg(plainText(step)),
                  single ? kSingleRange : kDoubleRange);
}

Variant loopBound(const Variant& v)
{
    if (v.kind() == Variant::Kind::Text || v.kind() == Variant::Kind::Empty)
        return Variant(CDbl(v));
    return v;
}

int checkedIndex(long long index)
{
    if (index < 1 || index > FixedArray<int>::kLast)
        raiseIndexOutOfRange(index);
    return int(index);
}

int checkedIndex(Integer index) { return checkedIndex((long long)index.value()); }
int checkedIndex(const Variant& index) { return checkedIndex((long long)CLng(index)); }
int checkedIndex(float index) { return checkedIndex((long long)CLng(Variant(index))); }

}  // namespace rt
