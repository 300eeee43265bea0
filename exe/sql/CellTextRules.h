#pragma once
// The texts that cells of some host columns get beyond their plain value: packed IPv4
// addresses, hexadecimal counters as decimals, and the 8-byte binary columns shown as
// hexadecimal.
#include "CString.h"

// "C0A80001" as "192.168.0.1"; any text that is not 8 hexadecimal digits stays.
CString HexToDottedAddress(const CString& hex);
// SRCIP_HEX, DESTIP_HEX, names of five or more characters ending in _HEX, and ROWDATA;
// other columns keep their text. The rule is found once per column and applied per cell.
enum class ColumnNameRule
{
    None,
    DottedAddress,
    HexToDecimal,
    RowData,
};
ColumnNameRule FindColumnNameRule(const CString& name);
CString ApplyColumnNameRule(ColumnNameRule rule, const CString& text);
CString ApplyColumnNameRule(const CString& name, const CString& text);
// An 8-byte binary column with display size 16 is shown in hexadecimal unless it is one
// of the columns that hold host names in that form.
bool IsHexDisplayColumn(const CString& name, int length, int displaySize);
