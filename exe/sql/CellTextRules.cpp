#include "CellTextRules.h"

#include "NumberText.h"

namespace
{
const char* const kTextColumns =
    "SYSTNAME, SYSTSERIAL, RISYSNAME, JBTHID, JBRLNM, JBLLNM, JBMODE, JBRMNT, ADDR_OFFSET, "
    "PACSYSNAM, OBJVALUE, OBJNAME, GENJOBNAME, DTAOPT, SDLINTFID, HCSYSNAME, CCSYSNAME, ";

bool IsHexDigit(QChar ch)
{
    return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || (ch >= QLatin1Char('A') && ch <= QLatin1Char('F')) ||
           (ch >= QLatin1Char('a') && ch <= QLatin1Char('f'));
}

bool AllHex(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (!IsHexDigit(text[i]))
            return false;
    }
    return !text.IsEmpty();
}

// Every " Addr: x" and eight digits as the dotted address, then every other " x" and
// digits as their decimal value.
CString RowDataText(CString text)
{
    const CString marker = " Addr: x";
    for (int at = text.Find(marker); at >= 0; at = text.Find(marker, at + 1))
    {
        const int digits = at + marker.GetLength();
        const CString hex = text.Mid(digits, 8);
        if (hex.GetLength() == 8 && AllHex(hex))
            text = text.Left(digits - 1) + HexToDottedAddress(hex) + text.Mid(digits + 8);
    }
    for (int at = text.Find(" x"); at >= 0; at = text.Find(" x", at + 1))
    {
        int end = at + 2;
        while (end < text.GetLength() && text[end] != QLatin1Char(' '))
            ++end;
        const CString hex = text.Mid(at + 2, end - at - 2);
        if (AllHex(hex))
            text = text.Left(at + 1) + HexToDecimalString(hex, -1) + text.Mid(end);
    }
    return text;
}
} // namespace

CString HexToDottedAddress(const CString& hex)
{
    if (hex.GetLength() != 8 || !AllHex(hex))
        return hex;
    CString address;
    for (int part = 0; part < 4; ++part)
    {
        if (part > 0)
            address += ".";
        address += HexToDecimalString(hex.Mid(part * 2, 2), -1);
    }
    return address;
}

ColumnNameRule FindColumnNameRule(const CString& name)
{
    if (name == "SRCIP_HEX" || name == "DESTIP_HEX")
        return ColumnNameRule::DottedAddress;
    if (name.GetLength() >= 5 && name.Right(4) == "_HEX")
        return ColumnNameRule::HexToDecimal;
    if (name == "ROWDATA")
        return ColumnNameRule::RowData;
    return ColumnNameRule::None;
}

CString ApplyColumnNameRule(ColumnNameRule rule, const CString& text)
{
    if (text.IsEmpty())
        return text;
    switch (rule)
    {
    case ColumnNameRule::DottedAddress:
        return HexToDottedAddress(text);
    case ColumnNameRule::HexToDecimal:
        return HexToDecimalString(text, -1);
    case ColumnNameRule::RowData:
        return RowDataText(text);
    case ColumnNameRule::None:
        break;
    }
    return text;
}

CString ApplyColumnNameRule(const CString& name, const CString& text)
{
    return ApplyColumnNameRule(FindColumnNameRule(name), text);
}

bool IsHexDisplayColumn(const CString& name, int length, int displaySize)
{
    return length == 8 && displaySize == 16 && CString(kTextColumns).Find(name + ", ") < 0;
}
