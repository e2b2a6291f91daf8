/*
 * Splits byte strings into UTF-8 characters, with SequenceLength deciding where each one ends.
 * Decode expects the length it returned, while counting and cutting step by it, so all agree on
 * the boundaries even in malformed text.
 */
#include "platform/ui/Utf8.h"

namespace engine::utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Plain char may be signed, and bytes from 0x80 up would then compare as negative.
unsigned char Byte(std::string_view text, size_t at) {
    return static_cast<unsigned char>(text[at]);
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

size_t SequenceLength(std::string_view text, size_t at) {
    const unsigned char lead = Byte(text, at);
    size_t length = 1;
    // C0, C1 and F5 upward start no valid sequence and stay at 1.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 1 || at + length > text.size()) return 1;
    for (size_t k = 1; k < length; ++k)
        if (!IsContinuation(Byte(text, at + k))) return 1;
    // Overlong three- and four-byte forms, surrogates and code points past U+10FFFF.
    const unsigned char second = Byte(text, at + 1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        return 1;
    return length;
}

char32_t Decode(std::string_view text, size_t at, size_t length) {
    const unsigned char lead = Byte(text, at);
    if (length == 1) return lead < 0x80 ? lead : REPLACEMENT;
    // The mask keeps the lead byte's payload: E2 82 AC has length 3, so 0x7F >> 3 leaves 2, and
    // the continuations make it 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) code = (code << 6) | (Byte(text, at + k) & 0x3F);
    return code;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size(); i += SequenceLength(text, i)) ++count;
    return count;
}

std::string_view Cut(std::string_view text, int characters, size_t bytes) {
    size_t end = 0;
    for (int n = 0; n < characters && end < text.size(); ++n) {
        const size_t next = end + SequenceLength(text, end);
        // A character that would pass the byte limit is left out whole.
        if (next > bytes) break;
        end = next;
    }
    return text.substr(0, end);
}

}  // namespace engine::utf8
