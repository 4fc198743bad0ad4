/*
 * Does exact arithmetic on 32-bit digits held least significant first. The constructor splits a
 * 64-bit value into two limbs and trims, so zero has size 0. Both bitLength and compare rely on a
 * nonzero top limb: one measures that limb alone, the other lets the larger size win.
 */
#include "numeric/wide_integer.h"

#include <bit>
#include <cstdlib>

namespace quorvex::numeric {

WideInteger::WideInteger(std::uint64_t value)
{
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
    size_ = 2;
    trim();
}

void WideInteger::trim()
{
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

void WideInteger::multiply(std::uint32_t factor)
{
    // The product cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64.
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
        const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
        limbs_[i] = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) {
        // The callers' sizes are bounded well inside the capacity; past it is a bug.
        if (size_ == capacity) std::abort();
        limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }
}

void WideInteger::shiftLeft(int bits)
{
    if (size_ == 0 || bits == 0) return;
    const int whole = bits / 32;
    const int part = bits % 32;
    const int newSize = size_ + whole + 1;
    if (newSize > capacity) std::abort();
    // Goes from the top down because each limb reads only its own or lower positions, which must
    // not be overwritten yet.
    for (int i = newSize - 1; i >= 0; --i) {
        const int from = i - whole;
        const std::uint32_t high = from >= 0 && from < size_ ? limbs_[from] : 0;
        const std::uint32_t low = from >= 1 && from - 1 < size_ ? limbs_[from - 1] : 0;
        // Shifting a 32-bit limb by 32 is undefined, so whole-limb moves take the limb as it is.
        limbs_[i] = part == 0 ? high : (high << part) | (low >> (32 - part));
    }
    size_ = newSize;
    trim();
}

int WideInteger::bitLength() const
{
    if (size_ == 0) return 0;
    return 32 * (size_ - 1) + std::bit_width(limbs_[size_ - 1]);
}

int compare(const WideInteger& a, const WideInteger& b)
{
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int i = a.size_ - 1; i >= 0; --i)
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

}  // namespace quorvex::numeric
