#pragma once
// An int that never sits in memory as itself: it is stored XOR a random mask, and every assignment draws a
// new mask, so a memory scanner cannot find or freeze the value. Reads and writes like an int.
#include <cstdint>

namespace engine {

class ObscuredInt {
public:
    ObscuredInt(int value = 0) { Set(value); }
    ObscuredInt(const ObscuredInt& other) { Set(other); }
    ObscuredInt& operator=(const ObscuredInt& other) {
        Set(other);
        return *this;
    }

    operator int() const { return int(masked ^ mask); }

    ObscuredInt& operator+=(int delta) {
        Set(int(*this) + delta);
        return *this;
    }
    ObscuredInt& operator-=(int delta) {
        Set(int(*this) - delta);
        return *this;
    }
    ObscuredInt& operator++() { return *this += 1; }
    ObscuredInt& operator--() { return *this -= 1; }
    int operator++(int) {
        const int before = *this;
        *this += 1;
        return before;
    }
    int operator--(int) {
        const int before = *this;
        *this -= 1;
        return before;
    }

private:
    static std::uint32_t NewMask();  // never 0
    void Set(int value) {
        mask = NewMask();
        masked = std::uint32_t(value) ^ mask;
    }

    std::uint32_t mask = 0;
    std::uint32_t masked = 0;
};

}  // namespace engine
