#include "KBHtmlText.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <string>
#include <utility>

namespace
{
// The references after "&amp;", by what follows their "&", in their order. None holds
// another's first character or makes one by its replacement, so after "&amp;" one
// left-to-right pass gives what running them one after another gives. The currency and mark
// references become the characters of the Windows-1252 bytes A2, A3, A5, 80, A9 and AE.
struct Reference
{
    const char16_t* tail;
    char16_t to;
};
constexpr Reference kReferences[] = {
    {u"lt;", u'<'},        {u"gt;", u'>'},        {u"apos;", u'\''},      {u"nbsp;", u' '},
    {u"quot;", u'"'},      {u"cent;", u'\u00A2'}, {u"pound;", u'\u00A3'}, {u"yen;", u'\u00A5'},
    {u"euro;", u'\u20AC'}, {u"copy;", u'\u00A9'}, {u"reg;", u'\u00AE'},   {u"#8217;", u'\''},
};
constexpr QStringView kAmpTail = u"amp;";

// The reference whose tail the text starts with, or null.
const Reference* ReferenceAt(QStringView text)
{
    if (text.isEmpty())
        return nullptr;
    for (const Reference& reference : kReferences)
        if (text.front() == QChar(reference.tail[0]) && text.startsWith(QStringView(reference.tail)))
            return &reference;
    return nullptr;
}

// "&amp;" and then every reference of the table, in one pass: an "&" that "&amp;" left
// starts a reference as any other does. Empty when nothing was replaced.
QString DecodeReferences(QStringView text)
{
    QString out;
    QChar* put = nullptr;
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(u'&'); at >= 0; at = text.indexOf(u'&', at))
    {
        qsizetype next = at + 1;
        const bool amp = next < text.size() && text[next] == u'a' && text.mid(next).startsWith(kAmpTail);
        if (amp)
            next += kAmpTail.size();
        const Reference* reference = ReferenceAt(text.mid(next));
        if (!amp && !reference)
        {
            at = next;
            continue;
        }
        // Decoding only shortens the text: its own length is room enough.
        if (!put)
        {
            out.resize(text.size());
            put = out.data();
        }
        put = std::copy(text.begin() + copied, text.begin() + at, put);
        if (reference)
        {
            *put++ = QChar(reference->to);
            next += static_cast<qsizetype>(std::char_traits<char16_t>::length(reference->tail));
        }
        else
            *put++ = u'&';
        copied = at = next;
    }
    if (put)
    {
        put = std::copy(text.begin() + copied, text.end(), put);
        out.truncate(put - out.constData());
    }
    return out;
}

// Every copy of the tag taken out, left to right as QString::replace finds them; true when
// there was one.
bool RemoveAll(QString& text, QStringView tag)
{
    qsizetype write = tag.isEmpty() ? -1 : text.indexOf(tag);
    if (write < 0)
        return false;
    QChar* const base = text.data();
    const qsizetype size = text.size();
    // Each search starts past the last copy, in text no move has reached yet.
    for (qsizetype read = write + tag.size();;)
    {
        const qsizetype found = QStringView(base + read, size - read).indexOf(tag);
        const qsizetype end = found < 0 ? size : read + found;
        std::copy(base + read, base + end, base + write);
        write += end - read;
        if (found < 0)
            break;
        read = end + tag.size();
    }
    text.truncate(write);
    return true;
}

// Every copy of from replaced by to; true when there was one.
bool ReplaceAll(QString& text, QStringView from, QStringView to)
{
    if (to.isEmpty())
        return RemoveAll(text, from);
    if (!text.contains(from))
        return false;
    text.replace(from.data(), from.size(), to.data(), to.size());
    return true;
}
} // namespace

namespace
{
// The text decoded; null when decoding changes nothing.
QString Decoded(QStringView source)
{
    // Every reference and tag begins with one of these: a text without them stays as it is.
    const QChar* const end = source.end();
    const QChar* first = source.begin();
    while (first != end && *first != u'&' && *first != u'<')
        ++first;
    if (first == end)
        return QString();
    QString text = DecodeReferences(source);
    bool changed = !text.isNull();
    // The tag groups whose common start follows some "<", found in one look at each "<".
    const QStringView look = changed ? QStringView(text) : source;
    bool breaks = false, tableEnds = false, spans = false, spanEnds = false;
    for (qsizetype at = look.indexOf(u'<'); at >= 0; at = look.indexOf(u'<', at + 1))
    {
        const QStringView rest = look.mid(at);
        // The character after "<" tells which group it can start.
        const char16_t second = rest.size() > 1 ? rest[1].unicode() : 0;
        if (second == u'b')
            breaks = breaks || rest.startsWith(u"<br");
        else if (second == u'S')
            spans = spans || rest.startsWith(u"<SPAN");
        else if (second == u'/')
        {
            tableEnds = tableEnds || rest.startsWith(u"</t");
            spanEnds = spanEnds || rest.startsWith(u"</SPAN>");
        }
    }
    if (!breaks && !tableEnds && !spans && !spanEnds)
        return text;
    if (!changed)
        text = source.toString();
    if (breaks)
    {
        changed = ReplaceAll(text, u"<br>", u"\r\n") || changed;
        changed = ReplaceAll(text, u"<br />", u"\r\n") || changed;
        changed = ReplaceAll(text, u"<br/>", u"\r\n") || changed;
    }
    // A removal may join the text around it into a tag the look above did not see.
    bool joined = false;
    if (tableEnds)
    {
        joined = ReplaceAll(text, u"</td>", u"") || joined;
        joined = ReplaceAll(text, u"</tr>", u"") || joined;
        joined = ReplaceAll(text, u"</table>", u"") || joined;
    }
    // Each distinct opening tag goes with all its copies; one left open ends the step.
    for (qsizetype at = spans || joined ? text.indexOf(u"<SPAN") : -1; at >= 0; at = text.indexOf(u"<SPAN"))
    {
        const qsizetype close = text.indexOf(u'>', at);
        if (close < 0)
            break;
        const QString tag = text.mid(at, close - at + 1);
        RemoveAll(text, tag);
        joined = true;
    }
    if (spanEnds || joined)
        joined = ReplaceAll(text, u"</SPAN>", u"") || joined;
    return changed || joined ? text : QString();
}
} // namespace

void DecodeHTMLText(CString& decoded)
{
    QString text = Decoded(decoded.Q());
    if (!text.isNull())
        decoded = CString(std::move(text));
}

CString DecodedHTMLText(QStringView text)
{
    QString decoded = Decoded(text);
    return decoded.isNull() ? CString(text.toString()) : CString(std::move(decoded));
}
