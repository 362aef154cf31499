// Checks the browser build's compatibility headers (engine/web/compat) where they stand in for the
// standard: built with the browser toolchain and run under node by scripts/test-web.sh.
#include <array>
#include <bit>
#include <charconv>
#include <coroutine>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <source_location>
#include <string_view>
#include <system_error>

namespace {

int passed = 0, failed = 0;

// Counts a failure and carries on, so one run reports every broken check.
void Check(bool ok, const char* what) {
    (ok ? passed : failed)++;
    if (!ok) std::printf("FAIL %s\n", what);
}

struct Parse {
    const char* text;
    bool ok;
    double value;
    size_t used;  // characters consumed
};

void FloatParsing() {
    // What the standard's from_chars does: no blanks, no '+', no hex prefix; stops where the number ends.
    const Parse cases[] = {
        {"1.5", true, 1.5, 3},    {"-2.25e1", true, -22.5, 7}, {"3.5 rest", true, 3.5, 3}, {"7", true, 7, 1},
        {" 1", false, 0, 0},      {"+1", false, 0, 0},         {"", false, 0, 0},         {"x", false, 0, 0},
        {"0x10", true, 0, 1},     {"1e", true, 1, 1},          {".5", true, 0.5, 2},
    };
    for (const Parse& c : cases) {
        // The odd starting value shows whether a failed parse left the output alone.
        float f = -99;
        auto r = std::from_chars(c.text, c.text + std::strlen(c.text), f);
        // An accepted case must match in value and in length: "1e" gives 1 with one character
        // used, since an exponent without digits is not part of the number, and "0x10" gives 0 and
        // stops at the x.
        bool ok = (r.ec == std::errc()) == c.ok && (!c.ok || (f == float(c.value) && size_t(r.ptr - c.text) == c.used));
        // A rejected case must leave both the pointer at the start and the output untouched.
        if (!c.ok) ok = ok && r.ptr == c.text && f == -99;
        Check(ok, c.text);
    }
    // Only the given range is read, even when digits follow it.
    const char* text = "12345";
    double d = 0;
    // The end pointer cuts "12345" after two characters, so the result is 12.
    auto r = std::from_chars(text, text + 2, d);
    Check(r.ec == std::errc() && d == 12 && r.ptr == text + 2, "bounded range");
    float big = 0;
    const char* huge = "1e60";
    // 1e60 fits a double but not a float, whose largest value is about 3.4e38, so a parser that
    // goes through double must still check the range.
    Check(std::from_chars(huge, huge + 4, big).ec == std::errc::result_out_of_range, "float out of range");
}

void ArrayOrder() {
    std::array<int, 3> a{1, 2, 3}, b{1, 3, 0};
    // The first difference decides: 2 < 3 puts a before b, although a's last element is larger.
    Check((a <=> b) < 0 && (b <=> a) > 0 && (a <=> a) == 0, "array <=>");
    // The zeros tie, so the NaN decides and the result is unordered: equal, less and greater must
    // all be false.
    std::array<double, 2> nan{0.0, __builtin_nan("")};
    auto unordered = nan <=> nan;
    Check(!(unordered == 0) && !(unordered < 0) && !(unordered > 0), "array <=> keeps partial order");
}

// The least a coroutine type needs. It does not free its frame, so whoever holds the handle must
// call destroy once.
struct Task {
    struct promise_type {
        int* out;
        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the frame alive, so done() may still be asked after the last
        // resume.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

// Holds the caller's counter by reference across suspensions, so the counter must outlive the
// coroutine's last resume.
Task Count(int& steps) {
    ++steps;
    co_await std::suspend_always{};
    ++steps;
}

void Coroutines() {
    int steps = 0;
    Task t = Count(steps);
    Check(steps == 0, "starts suspended");
    t.handle.resume();
    Check(steps == 1 && !t.handle.done(), "suspends at co_await");
    t.handle.resume();
    Check(steps == 2 && t.handle.done(), "runs to the end");
    t.handle.destroy();
}

// A default argument is evaluated where the call is written, so the location is the caller's, not
// this function's.
std::source_location Here(std::source_location where = std::source_location::current()) { return where; }

void Misc() {
    Check(std::bit_cast<std::uint32_t>(1.0f) == 0x3f800000u, "bit_cast");
    // The same conversion must also work in a constant expression, or the build stops.
    static_assert(std::bit_cast<std::uint32_t>(1.0f) == 0x3f800000u);
    auto where = Here();
    // The expected line is one above this, so the call to Here() must stay directly before the
    // check.
    Check(where.line() == __LINE__ - 1 && std::string_view(where.file_name()).ends_with("compat-check.cpp") &&
              std::string_view(where.function_name()) == "Misc",
          "source_location is the caller's");
}

}  // namespace

int main() {
    FloatParsing();
    ArrayOrder();
    Coroutines();
    Misc();
    std::printf("compat: %d passed, %d failed\n", passed, failed);
    // Any failure gives a nonzero exit code, which a calling script can test.
    return failed ? 1 : 0;
}
