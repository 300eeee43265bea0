#include "DriverDiagnostics.h"
#include "WideText.h"

#include <algorithm>
#include <cstring>

bool CopyTextAs(const std::string& text, SQLPOINTER buffer, SQLLEN length, SQLLEN* outLength, TextForm form)
{
    if (form == TextForm::Narrow)
    {
        if (outLength)
            *outLength = static_cast<SQLLEN>(text.size());
        if (!buffer || length <= 0)
            return !text.empty();
        const size_t copied = std::min<size_t>(text.size(), static_cast<size_t>(length - 1));
        std::memcpy(buffer, text.data(), copied);
        static_cast<char*>(buffer)[copied] = 0;
        return copied < text.size();
    }
    const std::u16string units = ToUtf16(text);
    const SQLLEN unitSize = form == TextForm::WideBytes ? static_cast<SQLLEN>(sizeof(char16_t)) : 1;
    if (outLength)
        *outLength = static_cast<SQLLEN>(units.size()) * unitSize;
    const SQLLEN room = length / unitSize; // units the buffer holds, the terminator's among them
    if (!buffer || room <= 0)
        return !units.empty();
    size_t copied = std::min<size_t>(units.size(), static_cast<size_t>(room - 1));
    if (copied < units.size() && copied > 0 && units[copied - 1] >= 0xD800 && units[copied - 1] <= 0xDBFF)
        --copied;
    auto* out = static_cast<char16_t*>(buffer);
    std::memcpy(out, units.data(), copied * sizeof(char16_t));
    out[copied] = 0;
    return copied < units.size();
}

bool CopyText(const std::string& text, SQLPOINTER buffer, SQLLEN length, SQLSMALLINT* outLength, TextForm form)
{
    SQLLEN full = 0;
    const bool cut = CopyTextAs(text, buffer, length, &full, form);
    if (outLength)
        *outLength = static_cast<SQLSMALLINT>(std::min<SQLLEN>(full, 32767));
    return cut;
}

bool CopyTextLen(const std::string& text, SQLPOINTER buffer, SQLLEN length, SQLINTEGER* outLength, TextForm form)
{
    SQLLEN full = 0;
    const bool cut = CopyTextAs(text, buffer, length, &full, form);
    if (outLength)
        *outLength = static_cast<SQLINTEGER>(full);
    return cut;
}

void DriverDiagnostics::Clear()
{
    m_records.clear();
    m_lastReturn = SQL_SUCCESS;
}

void DriverDiagnostics::AddDriver(const char* sqlState, SQLINTEGER native, const std::string& text)
{
    m_records.push_back({sqlState, native, std::string(kDriverPrefix) + text});
}

void DriverDiagnostics::AddHost(const std::string& sqlState, SQLINTEGER native, const std::string& text)
{
    m_records.push_back({sqlState, native, std::string(kHostPrefix) + text});
}

SQLRETURN DriverDiagnostics::Finish(SQLRETURN rc)
{
    if (rc == SQL_SUCCESS && !m_records.empty())
        rc = SQL_SUCCESS_WITH_INFO;
    m_lastReturn = rc;
    return rc;
}

SQLRETURN DriverDiagnostics::GetRec(SQLSMALLINT record, SQLPOINTER state, SQLINTEGER* native, SQLPOINTER text,
                                    SQLSMALLINT length, SQLSMALLINT* textLength, TextForm form) const
{
    if (record < 1)
        return SQL_ERROR;
    if (static_cast<size_t>(record) > m_records.size())
        return SQL_NO_DATA;
    const DiagRecord& entry = m_records[static_cast<size_t>(record - 1)];
    if (state)
        CopyTextAs(entry.sqlState.substr(0, 5), state, form == TextForm::Narrow ? 6 : 6 * sizeof(char16_t), nullptr,
                   form == TextForm::Narrow ? form : TextForm::WideBytes);
    if (native)
        *native = entry.native;
    if (length < 0)
        return SQL_ERROR;
    return CopyText(entry.text, text, length, textLength, form) ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}

SQLRETURN DriverDiagnostics::GetField(SQLSMALLINT record, SQLSMALLINT field, SQLPOINTER value, SQLSMALLINT length,
                                      SQLSMALLINT* outLength, SQLLEN rowCount, TextForm form) const
{
    switch (field)
    {
    case SQL_DIAG_NUMBER:
        if (value)
            *static_cast<SQLINTEGER*>(value) = static_cast<SQLINTEGER>(m_records.size());
        return SQL_SUCCESS;
    case SQL_DIAG_RETURNCODE:
        if (value)
            *static_cast<SQLRETURN*>(value) = m_lastReturn;
        return SQL_SUCCESS;
    case SQL_DIAG_ROW_COUNT:
        if (value)
            *static_cast<SQLLEN*>(value) = rowCount;
        return SQL_SUCCESS;
    case SQL_DIAG_CURSOR_ROW_COUNT:
        if (value)
            *static_cast<SQLLEN*>(value) = 0;
        return SQL_SUCCESS;
    case SQL_DIAG_DYNAMIC_FUNCTION:
        return CopyText("", value, length, outLength, form) ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
    case SQL_DIAG_DYNAMIC_FUNCTION_CODE:
        if (value)
            *static_cast<SQLINTEGER*>(value) = SQL_DIAG_UNKNOWN_STATEMENT;
        return SQL_SUCCESS;
    default:
        break;
    }
    if (record < 1)
        return SQL_ERROR;
    if (static_cast<size_t>(record) > m_records.size())
        return SQL_NO_DATA;
    const DiagRecord& entry = m_records[static_cast<size_t>(record - 1)];
    std::string text;
    switch (field)
    {
    case SQL_DIAG_SQLSTATE:
        text = entry.sqlState;
        break;
    case SQL_DIAG_MESSAGE_TEXT:
        text = entry.text;
        break;
    case SQL_DIAG_CLASS_ORIGIN:
    case SQL_DIAG_SUBCLASS_ORIGIN:
        text = entry.sqlState.rfind("IM", 0) == 0 ? "ODBC 3.0" : "ISO 9075";
        break;
    case SQL_DIAG_CONNECTION_NAME:
    case SQL_DIAG_SERVER_NAME:
        text = "";
        break;
    case SQL_DIAG_NATIVE:
        if (value)
            *static_cast<SQLINTEGER*>(value) = entry.native;
        return SQL_SUCCESS;
    case SQL_DIAG_ROW_NUMBER:
        if (value)
            *static_cast<SQLLEN*>(value) = entry.row;
        return SQL_SUCCESS;
    case SQL_DIAG_COLUMN_NUMBER:
        if (value)
            *static_cast<SQLINTEGER*>(value) = entry.column;
        return SQL_SUCCESS;
    default:
        return SQL_ERROR;
    }
    return CopyText(text, value, length, outLength, form) ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}
