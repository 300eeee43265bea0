#include "CString.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(CString, ExtractionClampsLikeTheClassLibrary)
{
    const CString text = "ABCDEF";
    EXPECT_EQ(text.Left(2), "AB");
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Left(99), "ABCDEF");
    EXPECT_EQ(text.Right(2), "EF");
    EXPECT_EQ(text.Mid(4), "EF");
    EXPECT_EQ(text.Mid(-3, 2), "AB");
    EXPECT_EQ(text.Mid(2, 99), "CDEF");
    EXPECT_EQ(text.Mid(6), "");
    EXPECT_EQ(text.Mid(1, -1), "");
}

TEST(CString, SearchingAndChanging)
{
    CString text = "a,b,,c";
    EXPECT_EQ(text.Find(','), 1);
    EXPECT_EQ(text.Find(',', 2), 3);
    EXPECT_EQ(text.Find(",c"), 4);
    EXPECT_EQ(text.Find("", 2), 2);
    EXPECT_EQ(text.Find('x'), -1);
    EXPECT_EQ(text.Find('a', 10), -1);
    EXPECT_EQ(text.ReverseFind(','), 4);
    EXPECT_EQ(text.FindOneOf("cb"), 2);
    EXPECT_EQ(text.Replace(",", ";"), 3);
    EXPECT_EQ(text, "a;b;;c");
    EXPECT_EQ(text.Replace("", "x"), 0);
    EXPECT_EQ(text.Remove(';'), 3);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(text.Insert(1, "XY"), 5);
    EXPECT_EQ(text, "aXYbc");
    EXPECT_EQ(text.Delete(1, 10), 1);
    EXPECT_EQ(text, "a");

    CString padded = " \t x y \r\n";
    EXPECT_EQ(CString(padded).Trim(), "x y");
    EXPECT_EQ(CString(padded).TrimLeft(), "x y \r\n");
    EXPECT_EQ(CString("xxabxx").Trim('x'), "ab");
    EXPECT_EQ(CString("Mixed").MakeUpper(), "MIXED");
    EXPECT_EQ(CString("abc").MakeReverse(), "cba");
}

TEST(CString, TokenizeSkipsEmptyTokensAndEndsWithMinusOne)
{
    const CString text = ";a;;bc;";
    int pos = 0;
    std::vector<CString> tokens;
    for (CString token = text.Tokenize(";", pos); pos >= 0; token = text.Tokenize(";", pos))
        tokens.push_back(token);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0], "a");
    EXPECT_EQ(tokens[1], "bc");
}

TEST(CString, ComparisonIsOrdinalNoCaseFoldsCase)
{
    EXPECT_LT(CString("B").Compare("a"), 0);
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
    EXPECT_GT(CString("b").CompareNoCase("A"), 0);
    EXPECT_TRUE(CString("x") == "x");
    EXPECT_TRUE("y" != CString("x"));
}

// Case changes: ASCII in place, other text by the full rules; a copy keeps its own text.
TEST(CString, CaseChangesLeaveCopiesAlone)
{
    struct Case
    {
        const char* text;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {"QSYS2/obj_1", "QSYS2/OBJ_1", "qsys2/obj_1"},
        {"ALREADY", "ALREADY", "already"},
        {"", "", ""},
        {"@[`{", "@[`{", "@[`{"},
        {"stra\xC3\x9F" "e", "STRASSE", "stra\xC3\x9F" "e"},
        {"\xC3\x84" "bc", "\xC3\x84" "BC", "\xC3\xA4" "bc"},
    };
    for (const Case& c : cases)
    {
        const CString original = c.text;
        CString upper = original;
        CString lower = original;
        EXPECT_EQ(upper.MakeUpper(), c.upper) << c.text;
        EXPECT_EQ(lower.MakeLower(), c.lower) << c.text;
        EXPECT_EQ(original, c.text);
    }
}

// Equality with UTF-8 text: decided in place while the bytes are ASCII, decoded after.
TEST(CString, EqualityWithUtf8TextMatchesTheDecodedText)
{
    struct Case
    {
        CString text;
        const char* utf8;
        bool equal;
    };
    const Case cases[] = {
        {"OBJATTR", "OBJATTR", true},
        {"OBJATTR", "OBJATT", false},  // a prefix
        {"OBJATT", "OBJATTR", false},  // longer
        {"objattr", "OBJATTR", false}, // case counts
        {"", "", true},
        {"", nullptr, true},
        {"x", nullptr, false},
        {"Caf\xC3\xA9", "Caf\xC3\xA9", true},
        {"Cafe", "Caf\xC3\xA9", false},
        {"Caf\xC3\xA9 au lait", "Caf\xC3\xA9", false},
        {QString(QChar(0x00E9)), "\xC3\xA9", true},
        {QString(QChar(0x00E9)), "\xE9", false}, // a Latin-1 byte is no UTF-8 text
        {"a\xE2\x82\xAC", "a\xE2\x82\xAC", true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.text == c.utf8, c.equal) << c.text.ToStdString() << " / " << (c.utf8 ? c.utf8 : "(null)");
        EXPECT_EQ(c.text != c.utf8, !c.equal);
        EXPECT_EQ(c.utf8 == c.text, c.equal);
    }
}

struct FormatCase
{
    const char* expected;
    CString actual;
};

TEST(CString, FormatConvertsEachArgumentByItsType)
{
    const int minusOne = -1;
    const CString name = "SYS1";
    const FormatCase cases[] = {
        {"42", CString::Formatted("%d", 42)},
        {"4294967295", CString::Formatted("%u", minusOne)},
        {"-1", CString::Formatted("%d", static_cast<unsigned>(0xFFFFFFFF))},
        {"18446744073709551615", CString::Formatted("%llu", static_cast<long long>(-1))},
        {"  3.14", CString::Formatted("%6.2f", 3.14159)},
        {"0000002A", CString::Formatted("%08X", 42)},
        {"ab   |", CString::Formatted("%-5s|", "ab")},
        {"   ab|", CString::Formatted("%5s|", CString("ab"))},
        {"SY", CString::Formatted("%.2s", name)},
        {"SYS1 (3) 100%", CString::Formatted("%s (%d) 100%%", name, 3)},
        {"x", CString::Formatted("%c", 'x')},
        {"12345678901", CString::Formatted("%I64d", 12345678901LL)},
        {"-5", CString::Formatted("%hd", 65531)},
        {"(null)", CString::Formatted("%s", static_cast<const char*>(nullptr))},
        {"a0", CString::Formatted("a%d")}, // a missing argument counts as 0
        {"%y", CString::Formatted("%y")},
        {"  7", CString::Formatted("%*d", 3, 7)},
        {"ü", CString::Formatted("%s", "ü")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(CString, Utf8ViewIsStableForConcurrentReaders)
{
    const CString shared = "Halvos Connections \xC3\xA9";
    std::vector<std::thread> readers;
    std::atomic<int> good{0};
    for (int i = 0; i < 8; ++i)
        readers.emplace_back([&] {
            for (int n = 0; n < 1000; ++n)
                good += std::string(shared.GetString()) == "Halvos Connections \xC3\xA9";
        });
    for (auto& r : readers)
        r.join();
    EXPECT_EQ(good.load(), 8000);
}

TEST(CString, BufferRoundTrip)
{
    CString text = "abc";
    char* buffer = text.GetBuffer(10);
    EXPECT_STREQ(buffer, "abc");
    buffer[1] = 'X';
    buffer[3] = 'd';
    buffer[4] = '\0';
    text.ReleaseBuffer();
    EXPECT_EQ(text, "aXcd");
    std::strcpy(text.GetBufferSetLength(2), "zz");
    text.ReleaseBuffer(1);
    EXPECT_EQ(text, "z");
    // The UTF-8 form asked for before a buffer follows the text the buffer leaves.
    CString both = "old";
    EXPECT_STREQ(both.GetString(), "old");
    std::strcpy(both.GetBuffer(8), "newer");
    EXPECT_STREQ(both.GetString(), "old");
    both.ReleaseBuffer();
    EXPECT_STREQ(both.GetString(), "newer");
    EXPECT_STREQ(both.GetBuffer(0), "newer");
    both.ReleaseBuffer();
    // A release without a buffer empties the text, as an empty buffer does.
    CString unbuffered = "abc";
    unbuffered.ReleaseBuffer();
    EXPECT_TRUE(unbuffered.IsEmpty());
}

// SetText copies the characters it is given: into a buffer of its own when the string's is
// shared or too small, and from a view of the string itself too; its UTF-8 form follows.
TEST(CString, SetTextCopiesAViewWhateverItsBuffer)
{
    CString text = "a longer text";
    EXPECT_STREQ(text.GetString(), "a longer text");
    const QString other = QStringLiteral("ab");
    text.SetText(other);
    EXPECT_EQ(text, "ab");
    EXPECT_STREQ(text.GetString(), "ab");

    const CString kept = text;
    text.SetText(QStringView(u"xyz"));
    EXPECT_EQ(kept, "ab") << "a copy keeps its text";
    EXPECT_EQ(text, "xyz");

    CString self = "prefix-rest";
    self.SetText(QStringView(self.Q()).mid(7));
    EXPECT_EQ(self, "rest");
    self.SetText(QStringView(self.Q()).left(2));
    EXPECT_EQ(self, "re");

    CString empty;
    empty.SetText(QStringView(u"\u00e9t\u00e9"));
    EXPECT_EQ(empty, CString(QString::fromUtf8("\xc3\xa9t\xc3\xa9")));
    empty.SetText(QStringView());
    EXPECT_TRUE(empty.IsEmpty());
}
