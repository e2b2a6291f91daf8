#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Bytes of the character starting at `at`: a well-formed UTF-8 sequence, or 1 for a byte that
// starts none (a stray continuation, an overlong or surrogate form, a cut sequence), so every
// byte string splits into characters and none runs on.
size_t SequenceLength(std::string_view text, size_t at);
// The code point of a well-formed sequence, or U+FFFD.
char32_t Decode(std::string_view text, size_t at, size_t length);
int CharacterCount(std::string_view text);
// The longest start of `text` with at most `characters` characters and `bytes` bytes that ends
// on a character boundary.
std::string_view Cut(std::string_view text, int characters, size_t bytes);

}  // namespace engine::utf8
