// File names as bytes: valid UTF-8 becomes its characters, every other byte
// an escape of its own, and each name converts back to the same bytes.
#include <gtest/gtest.h>

#include "platform/core/FileName.h"

namespace {

struct NameCase {
    std::string bytes;
    std::wstring name;
};

// One case a row, with what it shows beside it.
// clang-format off
const NameCase kNameCases[] = {
    {"", L""},
    {"notes.txt", L"notes.txt"},
    {"caf\xc3\xa9.txt", L"caf\u00e9.txt"},                          // UTF-8
    {"\xe2\x82\xac \xf0\x9f\x8e\xb1", L"\u20ac \U0001F3B1"},         // three and four bytes
    {"caf\xe9.txt", L"caf\xdce9.txt"},                               // Latin-1
    {"\xc0\xaf", L"\xdcc0\xdcaf"},                                   // an overlong '/'
    {"\xed\xa0\x80", L"\xdced\xdca0\xdc80"},                         // a surrogate in UTF-8
    {"\xf4\x90\x80\x80", L"\xdcf4\xdc90\xdc80\xdc80"},               // beyond U+10FFFF
    {"\xe2\x82", L"\xdce2\xdc82"},                                   // cut short
    {"\x80" "a", L"\xdc80" L"a"},                                    // a lone continuation
    {"\xc3\xa9\xe9" "a\xc3", L"\u00e9\xdce9" L"a\xdcc3"},              // mixed, cut at the end
    {"\xef\xbf\xbd.txt", L"\ufffd.txt"},                                // U+FFFD itself is a character
    {"\xef\xbf\xbd\xe9", L"\ufffd\xdce9"},                              // beside the byte it stands for
};
// clang-format on

TEST(FileNameTest, BytesBecomeCharactersOrEscapesAndComeBackTheSame) {
    for (const NameCase& c : kNameCases) {
        EXPECT_EQ(AfxFileNameFromBytes(c.bytes), c.name) << testing::PrintToString(c.bytes);
        EXPECT_EQ(AfxFileNameToBytes(c.name), c.bytes) << testing::PrintToString(c.bytes);
    }
}

// A wide name that no bytes give (as Qt may hand over): what has no
// character becomes U+FFFD, which no name that was read holds in its place.
TEST(FileNameTest, WideNamesWithoutCharactersGetTheReplacementCharacter) {
    // An escape of a byte below 0x80, which no name needs; a lone high
    // surrogate; a number beyond Unicode.
    EXPECT_EQ(AfxFileNameToBytes(L"a\xdc41"), "a\xef\xbf\xbd");
    EXPECT_EQ(AfxFileNameToBytes(L"\xd800"), "\xef\xbf\xbd");
    EXPECT_EQ(AfxFileNameToBytes(std::wstring(1, wchar_t(0x110000))), "\xef\xbf\xbd");
}

TEST(FileNameTest, EveryByteAfterEveryByteComesBackTheSame) {
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const std::string bytes = {char(a), char(b), '\xbf', '\xbf'};
            ASSERT_EQ(AfxFileNameToBytes(AfxFileNameFromBytes(bytes)), bytes) << a << " " << b;
        }
    }
}

}  // namespace
