#pragma once
// The diagnostic records of one ODBC handle, as SQLGetDiagRec and SQLGetDiagField give them.
#include <sql.h>
#include <sqlext.h>

#include <string>
#include <vector>

// How a function writes its text outputs: bytes, as the narrow functions do, or UTF-16
// code units (the W functions) with lengths counted in characters or in bytes.
enum class TextForm
{
    Narrow,
    WideChars,
    WideBytes,
};

// The driver's own messages carry the first prefix, the host's messages both.
constexpr const char* kDriverPrefix = "[KVD][Ferrolink ODBC Driver]";
constexpr const char* kHostPrefix = "[KVD][Ferrolink ODBC Driver][Jovane for Halvos]";

// Natives of a lost link, as callers test them: 10053 when the link ended after the
// request was sent (the host may have run it), 10038 when the request never left.
constexpr int kNativeLinkLost = 10053;
constexpr int kNativeLinkLostNotSent = 10038;

struct DiagRecord
{
    std::string sqlState;
    SQLINTEGER native = 0;
    std::string text;
    SQLLEN row = SQL_NO_ROW_NUMBER;
    SQLINTEGER column = SQL_NO_COLUMN_NUMBER;
};

class DriverDiagnostics
{
public:
    void Clear();
    void AddDriver(const char* sqlState, SQLINTEGER native, const std::string& text);
    void AddHost(const std::string& sqlState, SQLINTEGER native, const std::string& text);
    void Add(DiagRecord record) { m_records.push_back(std::move(record)); }
    const std::vector<DiagRecord>& Records() const { return m_records; }
    SQLRETURN Error() const { return SQL_ERROR; }
    SQLRETURN Finish(SQLRETURN rc);
    SQLRETURN LastReturn() const { return m_lastReturn; }

    SQLRETURN GetRec(SQLSMALLINT record, SQLPOINTER state, SQLINTEGER* native, SQLPOINTER text, SQLSMALLINT length,
                     SQLSMALLINT* textLength, TextForm form = TextForm::Narrow) const;
    SQLRETURN GetField(SQLSMALLINT record, SQLSMALLINT field, SQLPOINTER value, SQLSMALLINT length,
                       SQLSMALLINT* outLength, SQLLEN rowCount, TextForm form = TextForm::Narrow) const;

private:
    std::vector<DiagRecord> m_records;
    SQLRETURN m_lastReturn = SQL_SUCCESS;
};

// Copies text into an ODBC character buffer, NUL-terminated when there is room for it;
// true when it was cut. length and *outLength count bytes or characters as the form says;
// a cut never splits a surrogate pair.
bool CopyTextAs(const std::string& text, SQLPOINTER buffer, SQLLEN length, SQLLEN* outLength, TextForm form);
bool CopyText(const std::string& text, SQLPOINTER buffer, SQLLEN length, SQLSMALLINT* outLength,
              TextForm form = TextForm::Narrow);
bool CopyTextLen(const std::string& text, SQLPOINTER buffer, SQLLEN length, SQLINTEGER* outLength,
                 TextForm form = TextForm::Narrow);
