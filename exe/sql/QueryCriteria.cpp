#include "QueryCriteria.h"

#include "AppWndLink.h"
#include "CodeLookups.h"
#include "SqlTokenizer.h"

CString QuoteIfReservedWord(const CString& name, IVantrelWindow* window)
{
    if (!window)
        window = GetAppWnd();
    if (!window)
        return name;
    return IsSQLReservedWord(name, window) ? "\"" + name + "\"" : name;
}

bool HoldsStatementBreak(const CString& text)
{
    for (const CSqlTokenizer::Span& span : CSqlTokenizer::Split(text))
    {
        switch (span.kind)
        {
        case CSqlTokenizer::Kind::Code:
            if (text.Q().mid(span.start, span.length).contains(QLatin1Char(';')))
                return true;
            break;
        case CSqlTokenizer::Kind::LineComment:
        case CSqlTokenizer::Kind::BlockComment:
            return true;
        default:
            if (!span.terminated)
                return true;
            break;
        }
    }
    return false;
}
