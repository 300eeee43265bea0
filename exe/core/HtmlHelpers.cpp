#include "HtmlHelpers.h"

#include "VantrelFont.h"
#include "VantrelPreferences.h"

#include <algorithm>

CString HtmlFontSize(int pointSize)
{
    if (pointSize < 10)
        return "1";
    if (pointSize <= 12)
        return "2";
    if (pointSize <= 15)
        return "3";
    if (pointSize <= 17)
        return "4";
    if (pointSize <= 23)
        return "5";
    if (pointSize <= 31)
        return "6";
    return "7";
}

CString GetHTMLFontTag()
{
    const CVantrelFont* font = CVantrelPreferences::GetFont();
    if (!font || !font->GetSafeHandle())
        return CString();
    return "<FONT FACE=\"" + CString(font->m_logFont.lfFaceName) + "\" SIZE=\"" + HtmlFontSize(font->m_nPointSize) +
           "\">";
}

CString GetHTMLTableTag(BOOL start, BOOL baseNames, BOOL border, BOOL alignTop)
{
    if (!start)
        return "</FONT></TABLE>";
    const CString suffix = baseNames ? "" : "2";
    CString borderValue = CVantrelPreferences::GetString("TableBorder" + suffix, "1");
    const CString padding = CVantrelPreferences::GetString("TablePadding" + suffix, "1");
    const CString spacing = CVantrelPreferences::GetString("TableSpacing" + suffix, "1");
    if (!border)
        borderValue = "0";
    CString tag = "<TABLE BORDER = \"" + borderValue + "\" CELLPADDING=\"" + padding + "\" CELLSPACING=\"" + spacing +
                  "\" ";
    if (alignTop)
        tag += " ALIGN = \"TOP\" ";
    return tag + "> " + GetHTMLFontTag();
}

CString CollapseBlanks(const CString& text, BOOL commas)
{
    CString result;
    bool inRun = false;
    bool started = false;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const QChar ch = text[i];
        if (ch == QLatin1Char(' '))
        {
            if (started && !inRun)
                result += commas ? ',' : ' ';
            inRun = true;
            continue;
        }
        started = true;
        inRun = false;
        result += ch;
    }
    return result;
}

void SortStrings(std::vector<CString>& texts, BOOL caseSensitive)
{
    if (caseSensitive)
        std::sort(texts.begin(), texts.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
    else
        std::sort(texts.begin(), texts.end(), [](const CString& a, const CString& b) {
            return CString(a).MakeLower().Compare(CString(b).MakeLower()) < 0;
        });
}

namespace
{
bool Match(const QString& pattern, qsizetype p, const QString& text, qsizetype t)
{
    while (true)
    {
        if (p == pattern.size())
            return t == text.size();
        const QChar pc = pattern.at(p);
        if (pc == QLatin1Char('*') && p + 1 < pattern.size() && t == text.size())
            return false;
        if ((pc == QLatin1Char('?') && t < text.size()) || (t < text.size() && pc == text.at(t)))
        {
            ++p;
            ++t;
            continue;
        }
        if (pc == QLatin1Char('*'))
            return Match(pattern, p + 1, text, t) || (t < text.size() && Match(pattern, p, text, t + 1));
        return false;
    }
}
} // namespace

BOOL WildcardMatch(const CString& pattern, const CString& text) { return Match(pattern.Q(), 0, text.Q(), 0); }

CString MonthAbbreviationToNumber(const CString& name)
{
    static const char* const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov"};
    CString lowered = name;
    lowered.MakeLower();
    for (int i = 0; i < 11; ++i)
        if (lowered == months[i])
            return CString::Formatted("%02d", i + 1);
    return "12";
}
