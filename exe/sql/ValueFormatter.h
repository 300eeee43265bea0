#pragma once
// The text an analyst reads for one cell of a host performance file: durations, sizes,
// codes, job names and packed texts, chosen by the column's name and caption through
// an ordered table of rules. "" when no rule applies.
#include "CString.h"

#include <functional>

class IVantrelWindow;

struct ValueFormatContext
{
    CString name;
    // Upper case; the column-description catalogue's text when the column has no
    // caption of its own.
    CString caption;
    CString componentCode;
    CString release;
    IVantrelWindow* owner = nullptr;
    // The call stack text of a trace record number.
    std::function<CString(const CString& recordNumber)> callStack;
    // The same row's value of another column; FALSE when the result has no such column.
    std::function<BOOL(const CString& column, CString& value)> rowValue;
};

class CValueFormatter
{
public:
    static CString Format(const ValueFormatContext& context, const CString& value);
    // CLIENTJOBN's number/user/name as the host's 26-character qualified job name;
    // unchanged without a "/" after the number.
    static CString ReorderClientJob(const CString& value);
};
