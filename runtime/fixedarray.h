// An array indexed 1 to 100, all zero when its page is created and never
// cleared. a(i) checks a computed index first; a[3] is a constant index,
// which carries no check.
#pragma once

#include "errors.h"
#include "value.h"

#include <array>
#include <cassert>

namespace rt {

// A computed index: variants and singles become 32-bit integers (half to
// even) before the check.
int checkedIndex(long long index);
int checkedIndex(Integer index);
int checkedIndex(const Variant& index);
int checkedIndex(float index);

template <class T>
class FixedArray {
public:
    static constexpr int kLast = 100;

    T& operator()(Integer i) { return items_[checkedIndex(i) - 1]; }
    T& operator()(const Variant& i) { return items_[checkedIndex(i) - 1]; }
    T& operator()(float i) { return items_[checkedIndex(i) - 1]; }

    T& operator[](int constantIndex)
    {
        assert(constantIndex >= 1 && constantIndex <= kLast);
        return items_[constantIndex - 1];
    }
    const T& operator[](int constantIndex) const
    {
        assert(constantIndex >= 1 && constantIndex <= kLast);
        return items_[constantIndex - 1];
    }

private:
    std::array<T, kLast> items_{};
};

}  // namespace rt
