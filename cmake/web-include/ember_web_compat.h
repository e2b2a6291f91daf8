// Read before every file of the browser build: Emscripten 3.1.6's libc++ lacks a few C++20
// pieces the game uses, so they are lent here in the standard's own names and meanings.
#pragma once

// Emscripten's <limits.h> names the memory page PAGE_SIZE, a name the game gives the book's page.
#include <limits.h>
#undef PAGE_SIZE

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std {
namespace ranges {
template <class R, class T>
auto find(R&& range, const T& value) {
    return std::find(std::begin(range), std::end(range), value);
}
template <class R, class T, class Projection>
auto find(R&& range, const T& value, Projection projection) {
    return std::find_if(std::begin(range), std::end(range),
                        [&](const auto& item) { return std::invoke(projection, item) == value; });
}
template <class R, class P>
bool any_of(R&& range, P predicate) {
    return std::any_of(std::begin(range), std::end(range), predicate);
}
template <class A, class B>
bool equal(A&& a, B&& b) {
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b));
}
template <class A, class B, class P>
bool equal(A&& a, B&& b, P predicate) {
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b), predicate);
}
}  // namespace ranges

// Decimal text only, as the game writes and reads it; strtod's locale is the C one here.
template <class F>
from_chars_result ember_float_from_chars(const char* first, const char* last, F& value) {
    const std::string text(first, last);
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    value = static_cast<F>(read);
    return {first + (end - text.c_str()), errc()};
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return ember_float_from_chars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return ember_float_from_chars(first, last, value);
}
}  // namespace std
#endif
