#include "TextHelpers.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <cstdlib>
#include <ctime>
#include <string>

TEST(TextHelpers, SearchingFindsFirstFromStartAndLastWithOverlaps)
{
    EXPECT_EQ(FindFrom("abcabc", "bc", -1), 1);
    EXPECT_EQ(FindFrom("abcabc", "bc", 0), 1);
    EXPECT_EQ(FindFrom("abcabc", "bc", 2), 4);
    EXPECT_EQ(FindFrom("abc", "a", 10), -1);
    EXPECT_EQ(FindFrom("abc", "x", 0), -1);

    EXPECT_EQ(ReverseFindString("aaa", "aa"), 1);
    EXPECT_EQ(ReverseFindString("a.b.c", "."), 3);
    EXPECT_EQ(ReverseFindString("abc", "x"), -1);
}

// Every form of a password the program writes, in logs, status views and history files.
TEST(TextHelpers, EveryPasswordFormIsMasked)
{
    struct Mask
    {
        const char* text;
        const char* shown;
    };
    for (const Mask& c : {
             Mask{"CHGUSRPRF USRPRF(A) PWD(SECRET) TEXT('x')", "CHGUSRPRF USRPRF(A) PWD(<password>) TEXT('x')"},
             Mask{"chgusrprf pwd(secret)", "chgusrprf pwd(<password>)"},
             Mask{"CHGUSRPRF USRPRF(A) PWD(SECRET", "CHGUSRPRF USRPRF(A) PWD(<password>"},
             Mask{"X PWD(A) Y Pwd(B) Z", "X PWD(<password>) Y Pwd(<password>) Z"},
             Mask{"CHGUSRPRF USRPRF(A) PASSWORD('x')", "CHGUSRPRF USRPRF(A) PASSWORD(<password>)"},
             Mask{"PASSWORD ('it''s)')", "PASSWORD (<password>)"},
             Mask{"CALL QSYS/QCMDEXC('CHGUSRPRF USRPRF(A) PASSWORD(''a)b'')')",
                  "CALL QSYS/QCMDEXC('CHGUSRPRF USRPRF(A) PASSWORD(<password>)')"},
             Mask{"CHGPWD CURPWD(old) NEWPWD(new)", "CHGPWD CURPWD(<password>) NEWPWD(<password>)"},
             Mask{"DSN=X;UID=QUSER;PWD=plain;SIGNON=1", "DSN=X;UID=QUSER;PWD=<password>;SIGNON=1"},
             Mask{"UID=QUSER;PWD={se;cr}}et};SSL=0", "UID=QUSER;PWD=<password>;SSL=0"},
             Mask{"uid=quser;password = hunter2", "uid=quser;password = <password>"},
             Mask{"printf '%s\\n' 'quote USER u' 'quote PASS it'\\''s $x' 'bye' | ftp -n -v 'h'",
                  "printf '%s\\n' 'quote USER u' 'quote PASS <password>' 'bye' | ftp -n -v 'h'"},
             Mask{"DSPLIB LIB(X)", "DSPLIB LIB(X)"},
         })
        EXPECT_EQ(MaskPasswords(c.text), c.shown) << c.text;
}

TEST(TextHelpers, CaseAndCharacterCleanUp)
{
    CString padded("  mixed Case ");
    EXPECT_EQ(TrimUpper(padded), "MIXED CASE");
    EXPECT_EQ(padded, "MIXED CASE");
    // Only ASCII letters change case; a name already in shape comes back as it was.
    for (const auto& [text, shown] : std::vector<std::pair<const char*, const char*>>{{"mIXED", "Mixed"},
                                                                                      {"", ""},
                                                                                      {"QGPL", "Qgpl"},
                                                                                      {"Da0000001", "Da0000001"},
                                                                                      {"1ABC", "1abc"},
                                                                                      {"q", "Q"},
                                                                                      {"\xC3\xA9"
                                                                                       "COLE",
                                                                                       "\xC3\xA9"
                                                                                       "cole"},
                                                                                      {"x\xC3\x84Y", "X\xC3\x84y"}})
        EXPECT_EQ(CapitalizeFirst(text), shown) << text;
    EXPECT_EQ(RemoveApostrophes("O'Neil's"), "ONeils");
    EXPECT_EQ(StripLeadingZeros("000120"), "120");
    EXPECT_EQ(StripLeadingZeros("000"), "");
    EXPECT_EQ(StripLeadingZeros("120"), "120");
    EXPECT_EQ(PadLeftZeros("  7", 3), "007");
    EXPECT_EQ(PadLeftZeros("1234", 3), "1234");
    EXPECT_EQ(MakeUpperIdentifier("  a-b  c  "), "A_B_C");
    EXPECT_EQ(MakeUpperIdentifier("__x__y__"), "X_Y");
    EXPECT_EQ(MakeUpperIdentifier("café-1"), "CAFÉ_1");
    EXPECT_EQ(MakeValidFileName("a<b>.txt"), "a_b_.txt");
    EXPECT_EQ(MakeValidFileName("\"x|y/z*?\""), "_x_y_z___");
    EXPECT_EQ(EnabledText(true), "enabled");
    EXPECT_EQ(EnabledText(false), "disabled");
}

TEST(TextHelpers, ReplaceIsCaseSensitiveOrNot)
{
    CString text("Select SELECT select");
    ReplaceNoCase(text, "select", "x");
    EXPECT_EQ(text, "x x x");

    text = "aAbBaA";
    ReplaceNoCase(text, "a", "long");
    EXPECT_EQ(text, "longlongbBlonglong");

    text = "keep";
    ReplaceNoCase(text, "", "x");
    EXPECT_EQ(text, "keep");

    text = "Select select";
    ReplaceText(text, "select", "x");
    EXPECT_EQ(text, "Select x");
}

TEST(TextHelpers, NumericTextExcludesHostTimestamps)
{
    struct Case
    {
        const char* text;
        bool numeric;
    } cases[] = {{"-1.5", true},
                 {"", true},
                 {"0123", true},
                 {"1,000", false},
                 {"12a", false},
                 {"2024-01-31-12.00.00.000000", false},
                 {"------------------------0", true},
                 {"-------------------------0", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsNumericText(c.text), c.numeric) << c.text;
}

TEST(TextHelpers, NumbersAreReadAsTheCLibraryReadsThem)
{
    EXPECT_EQ(TextToInt("1,234"), 1234);
    EXPECT_EQ(TextToInt("  -12abc"), -12);
    EXPECT_EQ(TextToInt("abc"), 0);
    // Read as atoi reads the text without its commas, also from a view.
    for (const char* text : {"1,234", " \t\n-12abc", "+-5", "+", "-0", ",,7,", "12 3", "7\xc3\xa9", "\xc3\xa9" "7",
                             "2147483647", "2147483648", "-2147483649", "99999999999999999999", "0x1A", "",
                             "1,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000"})
    {
        QString plain = QString::fromUtf8(text);
        plain.remove(u',');
        const int expected = std::atoi(plain.toUtf8().constData());
        EXPECT_EQ(TextToInt(text), expected) << text;
        EXPECT_EQ(TextViewToInt(QString::fromUtf8(text)), expected) << text;
    }
    EXPECT_DOUBLE_EQ(TextToDouble("1,234.5"), 1234.5);
    // A view reads exactly as the text does.
    for (const char* text : {"1,234.5", "  -12.75abc", "+3e2", "abc", "", "0.1", "123456789012345678901234567890",
                             "0x1A", "+-5", "7\xc3\xa9", "   ", "1e400", "-0.000000123", "-0", "-0.0000", "12.",
                             ".5", "-.", "1.2.3", "12 ", "999999999999999", "9999999999999999", "0.30000000000001",
                             "123456.789012345", "1234,567.8901", "\t+42.125", "+", "-", ".", "2.5e", "1.7976"})
    {
        const CString cstring(text);
        const QString view = cstring.Q();
        EXPECT_EQ(TextViewToDouble(view), TextToDouble(cstring)) << text;
    }
    EXPECT_EQ(TextViewToDouble(QString(70, '1')), TextToDouble(CString('1', 70)));
    // Decimals of up to 15 digits, as the row cache holds them, read to the same bits.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i)
    {
        const int digits = 1 + static_cast<int>(random() % 15);
        const int decimals = static_cast<int>(random() % (digits + 1));
        std::string text = std::to_string(random() % 1000000000000000ull);
        text = text.substr(0, std::min<size_t>(text.size(), static_cast<size_t>(digits)));
        if (decimals > 0 && decimals < static_cast<int>(text.size()))
            text.insert(text.size() - static_cast<size_t>(decimals), ".");
        if (random() % 2)
            text.insert(0, "-");
        const CString cstring(text.c_str());
        ASSERT_EQ(TextViewToDouble(cstring.Q()), TextToDouble(cstring)) << text;
    }
    EXPECT_EQ(TextToLong("1,234"), 1);
    EXPECT_EQ(TextToInt64("9000000000,1"), 9000000000LL);
    EXPECT_EQ(IntToHexText(255), "FF");
    EXPECT_EQ(IntToHexText(0), "0");
    EXPECT_EQ(IntToHexText(0x7FFFFFFF), "7FFFFFFF");
    EXPECT_EQ(IntToHexText(-1), "");
}

// The log's time stamps follow the zone the program runs in, also after it changed.
TEST(TextHelpers, LocalTimestampInTheCurrentZone)
{
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    for (const char* zone : {"Asia/Kolkata", "America/St_Johns"})
    {
        ::setenv("TZ", zone, 1);
        ::tzset();
        // To the minute, asked again when a minute ended in between.
        CString ours;
        CString qt;
        for (int attempt = 0; attempt < 3 && (attempt == 0 || ours != qt); ++attempt)
        {
            ours = FormatLocalTimestamp().Left(16);
            qt = FormatLocalTimestamp(QDateTime::currentDateTime()).Left(16);
        }
        EXPECT_EQ(ours, qt) << zone;
        EXPECT_EQ(FormatLocalTimestamp().GetLength(), 23);
    }
    if (old)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST(TextHelpers, HtmlEntitiesBothWays)
{
    CString text("a & b < c > 'd' \"e\" ¢£¥€©®\r\nnext");
    ConvertHtmlEntities(text, true);
    EXPECT_EQ(text, "a &amp; b &lt; c &gt; &apos;d&apos; &quot;e&quot; &cent;&pound;&yen;&euro;&copy;&reg;<br>next");
    ConvertHtmlEntities(text, false);
    EXPECT_EQ(text, "a & b < c > 'd' \"e\" ¢£¥€©®\r\nnext");

    struct Case
    {
        const char* html;
        const char* text;
    } cases[] = {
        {"&#32;&#33;&#35;&#36;&#37;&#40;&#41;&#42;&#43;&#44;&#45;&#47;", " !#$%()*+,-/"},
        {"&#58;&#59;&#60;&#61;&#62;&#63;&#64;&#91;&#92;&#93;&#94;&#95;&#96;", ":;<=>?@[\\]^_`"},
        {"&#123;&#124;&#125;&#126;&#8217;&nbsp;", "{|}~' "},
        {"&amp;lt;", "<"}, // decoded twice, as the replacements run in order
        {"one<br />two<br/>three", "one\r\ntwo\r\nthree"},
        {"<td>x</td></tr></table>", "<td>x"},
        {"<SPAN class=a>x</SPAN> <SPAN class=a>y</SPAN><SPAN id=b>z</SPAN>", "x yz"},
        {"<span>lower stays</span>", "<span>lower stays</span>"},
        {"<SPAN never closed", "<SPAN never closed"},
        {"mail <a href='mailto:someone@example.com'>someone</a>", "someone@example.com"},
    };
    for (const Case& c : cases)
    {
        CString value(c.html);
        ConvertHtmlEntities(value, false);
        EXPECT_EQ(value, c.text) << c.html;
    }
}

TEST(TextHelpers, LocalFilesAndLines)
{
    const QString root = QString::fromUtf8(std::getenv("VANTREL_TEST_ROOT"));
    const QString folder = root + QStringLiteral("/texthelpers");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/f.txt");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        WriteTextLine(out, "one", true);
        WriteTextLine(out, "two\n", true);
        WriteTextLine(out, "", true);
        WriteTextLine(out, "three", false);
    }
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("one\ntwo\nthree"));

    EXPECT_TRUE(LocalFileExists(CString(file)));
    EXPECT_FALSE(LocalFileExists(CString(folder)));
    EXPECT_TRUE(DirectoryExists(CString(folder)));
    EXPECT_FALSE(DirectoryExists(CString(file)));
    EXPECT_FALSE(LocalFileExists(CString(folder + QStringLiteral("/missing"))));
    EXPECT_FALSE(DirectoryExists(""));
}
