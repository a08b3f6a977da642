// An array indexed 1 to 100, all zero when its page is created and never
// cleared. a(i) checks a computed index when it runs; a[3] is a constant
// index, checked when the program is compiled: a[101] does not compile.
#pragma once

#include "value.h"

#include <array>

namespace rt {

namespace detail {
// Never defined, so never callable in a constant: naming it makes a
// constant index outside 1 to 100 a compile error.
void constantIndexOutside1To100();
}  // namespace detail

// An index written as a constant. Anything computed goes through a(i).
class ConstantIndex {
public:
    consteval ConstantIndex(int index) : index_(index)
    {
        if (index < kFirstIndex || index > kLastIndex)
            detail::constantIndexOutside1To100();
    }
    constexpr int value() const { return index_; }

private:
    int index_;
};

template <class T>
class FixedArray {
public:
    T& operator()(Integer i) { return items_[checkedIndex(i) - kFirstIndex]; }
    T& operator()(const Variant& i) { return items_[checkedIndex(i) - kFirstIndex]; }
    T& operator()(float i) { return items_[checkedIndex(i) - kFirstIndex]; }

    constexpr T& operator[](ConstantIndex i) { return items_[i.value() - kFirstIndex]; }
    constexpr const T& operator[](ConstantIndex i) const { return items_[i.value() - kFirstIndex]; }

private:
    std::array<T, kLastIndex> items_{};
};

}  // namespace rt
