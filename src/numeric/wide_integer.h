// A non-negative integer of up to 12,800 bits in a fixed array: the exact powers of the
// power's slow path (the odd part of a float, below 2^24, to the power 512 has at most
// 12,288 bits). It never allocates.
#pragma once

#include <array>
#include <cstdint>

namespace quorvex::numeric {

class WideInteger {
public:
    explicit WideInteger(std::uint64_t value);

    void multiply(std::uint32_t factor);
    void shiftLeft(int bits);
    int bitLength() const;

    // -1, 0 or 1 as a is less than, equal to or greater than b.
    friend int compare(const WideInteger& a, const WideInteger& b);

private:
    static constexpr int capacity = 400;
    std::array<std::uint32_t, capacity> limbs_{};  // least significant first
    int size_ = 0;                                 // limbs in use, the top one not 0
    void trim();
};

}  // namespace quorvex::numeric
