/*
 * Converts file names between bytes and wide text so that the bytes survive the round trip.
 * SequenceLength decides at each position whether a valid UTF-8 sequence starts there; if so it is
 * decoded, otherwise one byte is escaped. The way back undoes the escapes and encodes the rest
 * through AppendUtf8.
 */
#include "platform/core/FileName.h"

namespace {

constexpr wchar_t kByteEscape = 0xDC00;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at the start of s (shortest form,
// no surrogates, at most U+10FFFF), or 0.
std::size_t SequenceLength(std::string_view s) {
    // s must not be empty.
    const auto c = static_cast<unsigned char>(s[0]);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80;  // the range of the second byte
    unsigned char hi = 0xBF;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they are refused.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // E0 needs a second byte from A0, else the form is overlong; ED stops at 9F, since ED A0
        // would begin the surrogates at U+D800.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        // F0 90 begins U+10000, and F4 8F leads up to U+10FFFF.
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    const auto second = static_cast<unsigned char>(s[1]);
    if (second < lo || second > hi) return 0;
    for (std::size_t i = 2; i < n; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(s[i]))) return 0;
    }
    return n;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::wstring AfxFileNameFromBytes(std::string_view bytes) {
    std::wstring name;
    name.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t n = SequenceLength(bytes);
        if (n == 0) {
            // Just one byte is consumed, so the next is tried afresh: E2 82 41 gives U+DCE2,
            // U+DC82 and 'A'.
            name += wchar_t(kByteEscape + static_cast<unsigned char>(bytes[0]));
            bytes.remove_prefix(1);
            continue;
        }
        // Indexed by sequence length. For E2 82 AC the lead leaves 2, then 0x82, then 0x20AC.
        static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        char32_t c = static_cast<unsigned char>(bytes[0]) & kLeadMask[n];
        for (std::size_t i = 1; i < n; ++i) c = (c << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
        name += wchar_t(c);
        bytes.remove_prefix(n);
    }
    return name;
}

std::string AfxFileNameToBytes(std::wstring_view name) {
    std::string bytes;
    bytes.reserve(name.size());
    for (const wchar_t w : name) {
        const auto c = static_cast<char32_t>(w);
        // This test must come first, because the escapes lie inside the surrogate range refused
        // below.
        if (AfxIsFileNameByteEscape(w)) {
            bytes += char(c - kByteEscape);
        } else if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            AppendUtf8(bytes, U'\uFFFD');  // no character: no file can have it in its name
        } else {
            AppendUtf8(bytes, c);
        }
    }
    return bytes;
}
