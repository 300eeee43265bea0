#include "KBHtmlText.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <utility>

namespace
{
// The references after "&amp;", in their order. None holds another's first character or
// makes one by its replacement, so after "&amp;" one left-to-right pass gives what running
// them one after another gives. The currency and mark references become the characters of
// the Windows-1252 bytes A2, A3, A5, 80, A9 and AE.
struct Reference
{
    const char16_t* from;
    char16_t to;
};
constexpr Reference kReferences[] = {
    {u"&lt;", u'<'},        {u"&gt;", u'>'},        {u"&apos;", u'\''},      {u"&nbsp;", u' '},
    {u"&quot;", u'"'},      {u"&cent;", u'\u00A2'}, {u"&pound;", u'\u00A3'}, {u"&yen;", u'\u00A5'},
    {u"&euro;", u'\u20AC'}, {u"&copy;", u'\u00A9'}, {u"&reg;", u'\u00AE'},   {u"&#8217;", u'\''},
};

// Every reference of the table in one pass; true when one was replaced.
bool ReplaceReferences(QString& text)
{
    qsizetype at = text.indexOf(u'&');
    if (at < 0)
        return false;
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    bool replaced = false;
    for (; at >= 0; at = text.indexOf(u'&', at + 1))
    {
        const QStringView rest = QStringView(text).mid(at);
        for (const Reference& reference : kReferences)
        {
            const QStringView from(reference.from);
            if (rest.startsWith(from))
            {
                out += QStringView(text).mid(copied, at - copied);
                out += QChar(reference.to);
                copied = at + from.size();
                at = copied - 1;
                replaced = true;
                break;
            }
        }
    }
    if (!replaced)
        return false;
    out += QStringView(text).mid(copied);
    text = std::move(out);
    return true;
}
} // namespace

void DecodeHTMLText(CString& decoded)
{
    // Every reference and tag begins with one of these: a text without them stays as it is.
    if (decoded.FindOneOf("&<") < 0)
        return;
    QString text = decoded.Q();
    bool changed = false;
    // "&amp;" first, so that an escaped reference ends as its character.
    if (text.contains(u"&amp;"))
    {
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        changed = true;
    }
    changed = ReplaceReferences(text) || changed;
    if (text.contains(u'<'))
    {
        const auto remove = [&](QStringView from, QStringView to)
        {
            if (text.contains(from))
            {
                text.replace(from.toString(), to.toString());
                changed = true;
            }
        };
        // Each group is looked for only where its common start is in the text.
        if (text.contains(u"<br"))
        {
            remove(u"<br>", u"\r\n");
            remove(u"<br />", u"\r\n");
            remove(u"<br/>", u"\r\n");
        }
        if (text.contains(u"</t"))
        {
            remove(u"</td>", u"");
            remove(u"</tr>", u"");
            remove(u"</table>", u"");
        }
        // Each distinct opening tag goes with all its copies; one left open ends the step.
        for (qsizetype at = text.indexOf(u"<SPAN"); at >= 0; at = text.indexOf(u"<SPAN"))
        {
            const qsizetype end = text.indexOf(u'>', at);
            if (end < 0)
                break;
            text.replace(text.mid(at, end - at + 1), QString());
            changed = true;
        }
        remove(u"</SPAN>", u"");
    }
    if (changed)
        decoded = CString(std::move(text));
}
