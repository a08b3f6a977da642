// Counting loops, one per kind of counter. The end (and step) are taken
// once when the loop starts; passes run while the counter is not greater
// than the end; afterwards the counter holds the first value past the end,
// or the start when no pass ran. A body may return Flow::Exit to leave the
// loop at once (Exit For), the counter keeping its value.
#pragma once

#include "errors.h"
#include "value.h"

#include <type_traits>
#include <utility>

namespace rt {

enum class Flow { Next, Exit };

namespace detail {
template <class Body>
bool runPass(Body& body)
{
    if constexpr (std::is_void_v<decltype(body())>) {
        body();
        return true;
    } else {
        return body() == Flow::Next;
    }
}
}  // namespace detail

// 16-bit counter: the end converted once to 16 bits, each step checked.
template <class Body>
void For(Integer& counter, Integer start, const Variant& end, Integer step, Body body)
{
    counter = start;
    const Integer last = CInt(end);
    while (!(counter > last)) {
        if (!detail::runPass(body))
            return;
        counter = counter + step;
    }
}

template <class Body>
void For(Integer& counter, Integer start, const Variant& end, Body body)
{
    For(counter, start, end, Integer(1), body);
}

// A counter, single or double, that its step no longer changes: an overflow
// naming the counter's range.
[[noreturn]] void raiseCounterStuck(const Variant& counter, const Variant& step);

// Single counter: the end converted once to a single, the step added as a
// floating number.
template <class Body>
void For(float& counter, float start, const Variant& end, Body body)
{
    counter = start;
    const float last = CSng(end);
    while (!(counter > last)) {
        if (!detail::runPass(body))
            return;
        // Past 16777216 (2^24) a single no longer grows by 1: an overflow,
        // where the loop would otherwise never end.
        const float next = counter + 1.0f;
        if (next == counter)
            raiseCounterStuck(counter, 1);
        counter = next;
    }
}

// Variant counter: start, end and step are taken once; the counter steps by
// variant addition, so it widens rather than overflows.
template <class Body>
void For(Variant& counter, const Variant& start, const Variant& end, const Variant& step, Body body)
{
    const Variant first = loopBound(start), last = loopBound(end), by = loopBound(step);
    counter = first;
    while (!static_cast<bool>(counter > last)) {
        if (!detail::runPass(body))
            return;
        Variant next = counter + by;
        if (next.number() == counter.number() && by.number() != 0)
            raiseCounterStuck(counter, by);
        counter = std::move(next);
    }
}

template <class Body>
void For(Variant& counter, const Variant& start, const Variant& end, Body body)
{
    For(counter, start, end, Variant(1), body);
}

}  // namespace rt
