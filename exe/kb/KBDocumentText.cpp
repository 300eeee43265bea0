#include "KBDocumentText.h"

#include "TextHelpers.h"

#include <algorithm>
#include <cstring>

namespace KBDocumentText
{
namespace
{
constexpr int kDetailLimit = 20480;

int FindNoCase(const QString& text, const QString& what, int from = 0)
{
    return static_cast<int>(text.indexOf(what, from, Qt::CaseInsensitive));
}

// Where the cell that starts at from ends: the "</td>" that closes it, past the cells of
// any table inside it; the text's length when none does.
int CellEndAt(const QString& text, int from)
{
    int depth = 0;
    int at = from;
    for (;;)
    {
        const int close = FindNoCase(text, "</td>", at);
        if (close < 0)
            return static_cast<int>(text.size());
        int open = FindNoCase(text, "<td", at);
        while (open >= 0 && open < close)
        {
            const QChar next = open + 3 < text.size() ? text.at(open + 3) : QChar();
            if (next == '>' || next.isSpace())
                break;
            open = FindNoCase(text, "<td", open + 3);
        }
        if (open >= 0 && open < close)
        {
            ++depth;
            at = open + 3;
            continue;
        }
        if (depth == 0)
            return close;
        --depth;
        at = close + 5;
    }
}

// The range of a section's value, false when the start marker is missing.
bool SectionRange(const QString& text, const QString& start, const QString& end, int& from, int& to)
{
    const int at = static_cast<int>(text.indexOf(start));
    if (at < 0)
        return false;
    from = at + static_cast<int>(start.size());
    if (end.compare(kCellEnd, Qt::CaseInsensitive) == 0)
    {
        to = CellEndAt(text, from);
        return true;
    }
    to = static_cast<int>(text.indexOf(end, from));
    if (to < 0)
        to = static_cast<int>(text.size());
    return true;
}
} // namespace

CString ExtractSection(const CString& text, const CString& start, const CString& end)
{
    int from = 0;
    int to = 0;
    if (!SectionRange(text.Q(), start.Q(), end.Q(), from, to))
        return CString();
    return text.Q().mid(from, to - from);
}

void ReplaceSection(CString& text, const CString& start, const CString& end, const CString& value)
{
    int from = 0;
    int to = 0;
    if (!SectionRange(text.Q(), start.Q(), end.Q(), from, to))
        return;
    QString replaced = text.Q();
    replaced.replace(from, to - from, value.Q());
    text = replaced;
}

CString RemoveBottomAnchors(const CString& body)
{
    CString text = body;
    text.Replace("<A \r\nname=bottom></A>", "");
    text.Replace("<A \nname=bottom></A>", "");
    text.Replace("<A name=bottom></A>", "");
    text.Replace(kBottomAnchor, "");
    return text;
}

CString BodyFileText(const CString& detail)
{
    return "<html><body>\r\n" + RemoveBottomAnchors(detail) + "\r\n" + kBottomAnchor + "</body></html>";
}

bool BodyOf(const CString& html, CString& body)
{
    const QString& text = html.Q();
    const int tag = FindNoCase(text, "<body");
    if (tag < 0)
        return false;
    const int close = static_cast<int>(text.indexOf('>', tag));
    QString rest = close < 0 ? QString() : text.mid(close + 1);
    for (const char* ending : {"</BODY></HTML>", "</body></html>"})
    {
        const int at = static_cast<int>(rest.lastIndexOf(ending));
        if (at >= 0)
            rest.truncate(at);
    }
    body = rest;
    return true;
}

CString SignedText(const CString& html, const CString& user, const CString& stamp)
{
    QString text = html.Q();
    const int end = FindNoCase(text, "</body>");
    if (end >= 0)
        text.truncate(end);
    const CString rule = "<font size=\"4\" color=\"#0000FF\">";
    return RemoveBottomAnchors(CString(text)) + kBottomAnchor + "<br />\r\n<br />\r\n" + rule + CString('*', 51) +
           "</font><br />\r\n" + rule + user + " - " + stamp + "</font><br />\r\n" + "<br />\r\n" + "</body></html>";
}

std::vector<CString> ImageSources(const CString& html)
{
    std::vector<CString> sources;
    const QString& text = html.Q();
    int at = FindNoCase(text, "<img");
    while (at >= 0)
    {
        const int close = static_cast<int>(text.indexOf('>', at));
        const QString tag = text.mid(at, close < 0 ? -1 : close - at);
        const int src = FindNoCase(tag, "src");
        const int first = src < 0 ? -1 : static_cast<int>(tag.indexOf('"', src));
        const int second = first < 0 ? -1 : static_cast<int>(tag.indexOf('"', first + 1));
        if (second > first)
            sources.push_back(CString(tag.mid(first + 1, second - first - 1)));
        at = FindNoCase(text, "<img", at + 4);
    }
    return sources;
}

CString FileNameOf(const CString& path)
{
    const int cut = static_cast<int>(std::max(path.Q().lastIndexOf('\\'), path.Q().lastIndexOf('/')));
    return path.Mid(cut + 1);
}

CString DetailForTable(const CString& body)
{
    // The column holds Latin-1 only, and the engine hands references such as "&#9660;" back
    // as their characters: past Latin-1 they go in as references again, never cut apart.
    QString detail;
    for (const char32_t c : body.Q().toUcs4())
    {
        const QString piece =
            c > 0xFF ? QStringLiteral("&#%1;").arg(static_cast<unsigned>(c)) : QString::fromUcs4(&c, 1);
        if (detail.size() + piece.size() > kDetailLimit)
            break;
        detail += piece;
    }
    detail.remove(QLatin1Char('\''));
    return CString(detail);
}

CString FixedWidthList(const CString& text, int width)
{
    CString joined = text;
    for (const char* gone : {"\r", "\n", " "})
        joined.Replace(gone, "");
    CString list;
    for (int at = 0; width > 0 && at + width <= joined.GetLength(); at += width)
        list += joined.Mid(at, width) + "\r\n";
    return list;
}

bool IsDocumentId(const CString& id)
{
    if (id.GetLength() < 2 || id.GetAt(0) != 'D')
        return false;
    for (int i = 1; i < id.GetLength(); ++i)
        if (!id.GetAt(i).isDigit())
            return false;
    return true;
}

CString PeopleField(const CString& text)
{
    CString field = text;
    field.Trim();
    field.Replace(",", ";");
    return field;
}

namespace
{
CString OneLine(CString text)
{
    text.Replace("\r\n", "");
    text.Replace("\n", "");
    text.Replace("\r", "");
    return text;
}

// Each source that starts with one of the relative forms becomes a path in the folder,
// its separators made "/".
CString AbsolutePictures(const CString& body, const CString& folder)
{
    CString text = body;
    for (const char* relative : {"=\".\\0\\", "=\"0\\"})
    {
        const CString marker = relative;
        // What the marker stands for: after its "=\"", the relative folder "0" and its "\".
        const int keep = 2;
        int at = text.Find(marker);
        while (at >= 0)
        {
            const int start = at + keep;
            int end = text.Find('"', start);
            if (end < 0)
                end = text.GetLength();
            CString path = text.Mid(start, end - start);
            path.Replace("\\", "/");
            if (path.Left(2) == "./")
                path = path.Mid(2);
            const CString absolute = folder + path;
            text = text.Left(start) + absolute + text.Mid(end);
            at = text.Find(marker, start + absolute.GetLength());
        }
    }
    return text;
}
} // namespace

namespace
{
constexpr const char* kMailTable = "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">";

struct MailFonts
{
    CString label;
    CString text;
};

MailFonts FontsOf(const MailParts& parts)
{
    return {"<FONT face=\"Calibri\" color=" + parts.labelColor + " size=" + parts.labelSize + ">",
            "<FONT face=\"Calibri\" color=" + parts.textColor + " size=" + parts.textSize + ">"};
}

CString MailSubject(const CString& what, const MailParts& parts)
{
    CString description = OneLine(parts.description);
    if (description.GetLength() > 75)
        description = description.Left(75) + "...";
    return "Vantrel " + what + " '" + description + "' " + (parts.created ? "created" : "updated");
}

CString MailRow(const MailFonts& fonts, const CString& label, const CString& value)
{
    return "<tr valign=\"top\"><td width=\"144\">" + fonts.label + label + fonts.text + value + "</font></td></tr>";
}

// The document's own header table, between its opening tag and "</table>", on one line;
// "" when the document has none.
CString HeaderTableOf(const CString& documentText)
{
    const int tableAt = documentText.Find(kMailTable);
    if (tableAt < 0)
        return CString();
    const int from = tableAt + static_cast<int>(std::strlen(kMailTable));
    const int end = documentText.Find("</table>", from);
    return OneLine(documentText.Mid(from, (end >= 0 ? end : documentText.GetLength()) - from));
}

CString MailLines(const MailParts& parts, const CString& subject, const CString& body)
{
    return OneLine(parts.owner) + "\r\n" + OneLine(parts.parties) + "\r\n" + subject + "\r\n" + body + "\r\n" +
           parts.attachment + "\r\n";
}
} // namespace

CString MailFileText(const MailParts& parts)
{
    const MailFonts fonts = FontsOf(parts);
    CString body = CString(kMailTable) + MailRow(fonts, "<B>Knowledge Base:</B>", parts.system) +
                   MailRow(fonts, "Doc ID:", parts.documentId);
    if (!parts.url.IsEmpty())
        body += MailRow(fonts, "URL:", "<a href=\"" + parts.url + "\">" + parts.url + "</a>");
    CString header = HeaderTableOf(parts.documentText);
    header.Replace("<font color=\"#000080\">", fonts.label);
    header.Replace("<td width=\"211\">", "<td width=\"211\">" + fonts.text);
    header.Replace("<td width=\"528\">", "<td width=\"528\">" + fonts.text);
    body += header + "</table>";
    body += "<BR>" + fonts.label + "<B>Description:</B></font><BR>" + fonts.text + OneLine(parts.description) + "</font>";
    body += "<BR>" + fonts.label + "<B>" + (parts.created ? "Details:" : "Last update:") + "</B></font>" +
            OneLine(AbsolutePictures(parts.mailBody, parts.pictureFolder));
    return MailLines(parts, MailSubject("KB document", parts), body);
}

CString RequestMailFileText(const MailParts& parts)
{
    const MailFonts fonts = FontsOf(parts);
    constexpr const char* kValueCell = "</font></td><td width=\"211\">";
    CString body = CString(kMailTable) + MailRow(fonts, CString("<B>Request Database:</B>") + kValueCell, parts.system) +
                   MailRow(fonts, CString("Doc ID:") + kValueCell, parts.documentId);
    if (!parts.build.IsEmpty())
        body += MailRow(fonts, CString("Build:") + kValueCell, parts.build);
    CString header = HeaderTableOf(parts.documentText);
    header.Replace("<font color=\"#000080\">", fonts.label);
    header.Replace("Interested Parties</font>", "Interested Parties:</font>");
    header.Replace("Halvos - R510, Halvos - R520   ", "");
    header.Replace("</td>", "</font></td>");
    header.Replace("<td width=\"211\">", "<td width=\"211\">" + fonts.text);
    header.Replace("<td width=\"173\">", "<td width=\"173\">" + fonts.text);
    body += header + "</table>";
    // The page holds the description encoded; the mail shows its apostrophes as they are.
    CString description = parts.description;
    ConvertHtmlEntities(description, true);
    description = OneLine(description);
    description.Replace("&apos;", "'");
    body += "<BR>" + fonts.label + "<B>Description:</B></font><BR>" + fonts.text + description + "</font>";
    body += "<BR>" + fonts.label + "<B>" + (parts.created ? "Details:" : "Last update:") + "</B></font>" + fonts.text +
            OneLine(AbsolutePictures(parts.mailBody, parts.pictureFolder)) + "</font>";
    return MailLines(parts, MailSubject("request document", parts), body);
}
} // namespace KBDocumentText
