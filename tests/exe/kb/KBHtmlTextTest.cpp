#include "KBHtmlText.h"

#include <gtest/gtest.h>

TEST(KBHtmlTextTest, DecodesReferencesBreaksAndUpperCaseSpansInOrder)
{
    const struct
    {
        const char* text;
        QString decoded;
    } kCases[] = {
        // "&amp;" goes first: an escaped reference ends as its character.
        {"a&amp;lt;b", "a<b"},
        {"x<br>y<br />z<br/>w", "x\r\ny\r\nz\r\nw"},
        {"x<BR>y", "x<BR>y"},
        {"<SPAN style=\"color:red\">t</SPAN>", "t"},
        {"<SPAN a>1</SPAN><SPAN a>2</SPAN><SPAN b>3</SPAN>", "123"},
        {"<span class=\"k\">t</span>", "<span class=\"k\">t</span>"},
        {"a<SPAN b>c<SPAN unclosed", "ac<SPAN unclosed"},
        {"<table><tr><td>1</td></tr></table>", "<table><tr><td>1"},
        {"&quot;q&quot; &apos;s&apos;&nbsp;it&#8217;s &gt;", "\"q\" 's' it's >"},
        {"&cent;&pound;&yen;&euro;&copy;&reg;", QString::fromUtf8("¢£¥€©®")},
        {"&AMP; &Lt;", "&AMP; &Lt;"},
        {"Plain text; 100% as it is", "Plain text; 100% as it is"},
        // Each replacement runs over what the ones before it left.
        {"&amp;amp; &amp;#8217; &&lt;", "&amp; ' &<"},
        {"&lt;br&gt;x&lt;SPAN a&gt;y&lt;/SPAN&gt;", "\r\nxy"},
        {"</ta</tr>ble>|</t</td>d>", "|</td>"},
        // Copies are found left to right in the text as it was, not in what a removal joins.
        {"</td</td>>", "</td>"},
        // A removed tag joins what was around it, and the steps after it see the join.
        {"<S</td>PAN a>x", "x"},
        {"</<SPAN a>SPAN>y", "y"},
        {"&lt", "&lt"},
    };
    for (const auto& c : kCases)
    {
        CString text(c.text);
        DecodeHTMLText(text);
        EXPECT_EQ(text.Q(), c.decoded) << c.text;
        // Read in place from the middle of a longer text, the same result.
        const QString around = "[" + QString::fromUtf8(c.text) + "]";
        EXPECT_EQ(DecodedHTMLText(QStringView(around).mid(1, around.size() - 2)).Q(), c.decoded) << c.text;
    }
}
