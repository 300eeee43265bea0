#include "KBHtmlText.h"

#include <QChar>
#include <QString>

void DecodeHTMLText(CString& text)
{
    // Every reference and tag begins with one of these: a text without them stays as it is.
    if (text.FindOneOf("&<") < 0)
        return;
    struct Replacement
    {
        CString from;
        CString to;
    };
    // The currency and mark references become the characters of the Windows-1252 bytes
    // A2, A3, A5, 80, A9 and AE.
    static const Replacement kReplacements[] = {
        {"&amp;", "&"},
        {"&lt;", "<"},
        {"&gt;", ">"},
        {"&apos;", "'"},
        {"&nbsp;", " "},
        {"&quot;", "\""},
        {"&cent;", QString(QChar(0x00A2))},
        {"&pound;", QString(QChar(0x00A3))},
        {"&yen;", QString(QChar(0x00A5))},
        {"&euro;", QString(QChar(0x20AC))},
        {"&copy;", QString(QChar(0x00A9))},
        {"&reg;", QString(QChar(0x00AE))},
        {"&#8217;", "'"},
        {"<br>", "\r\n"},
        {"<br />", "\r\n"},
        {"<br/>", "\r\n"},
        {"</td>", ""},
        {"</tr>", ""},
        {"</table>", ""},
    };
    for (const Replacement& replacement : kReplacements)
        text.Replace(replacement.from, replacement.to);
    // Each distinct opening tag goes with all its copies; one left open ends the step.
    for (int at = text.Find("<SPAN"); at >= 0; at = text.Find("<SPAN"))
    {
        const int end = text.Find('>', at);
        if (end < 0)
            break;
        text.Replace(text.Mid(at, end - at + 1), CString());
    }
    text.Replace("</SPAN>", "");
}
