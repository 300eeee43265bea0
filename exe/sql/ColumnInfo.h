#pragma once
// One column of an opened result as the data manager describes and binds it, and the
// choice of the C type and per-row buffer length that the column is bound with.
#include "CString.h"
#include "OdbcApi.h"

struct ColumnInfo
{
    CString m_strLabel;
    // As the driver gives it; in double quotes when it contains a blank.
    CString m_strName;
    CString m_strTypeName;
    CString m_strCTypeName;
    // Bytes per row in the bound buffer: the row stride of the column.
    int m_iLength = 0;
    short m_nCType = SQL_C_CHAR;
    short m_nUnsigned = 0;
    // The verbose SQL type, the concise one for dates and times.
    short m_nSQLType = 0;
    short m_nConciseType = 0;
    short m_nDisplaySize = 0;
    // The value may not fit its slot.
    BYTE m_bLongText = FALSE;
    BYTE m_bOption2 = FALSE;
    BYTE m_bOption3 = FALSE;
};

// What the describe step knows of a column, and where the result comes from.
struct ColumnBindingInput
{
    short sqlType = 0;
    CString typeName;
    CString name;
    long octetLength = 0;
    bool isUnsigned = false;
    // A local catalogue (SQLite through its ODBC driver) rather than the host.
    bool local = false;
    // SQLMaxFieldBytes3.
    int maxFieldBytes = 265;
};

struct ColumnBinding
{
    short cType = SQL_C_CHAR;
    const char* cTypeName = "SQL_C_CHAR";
    int length = 0;
    bool unsupported = false;
};

// The C type and the per-row length of the describe step (before the binding caps).
ColumnBinding ChooseColumnBinding(const ColumnBindingInput& input);

// The per-row length the column is bound with: the describe step's length with the
// caps of the host (SQLMaxFieldBytes3) or of a local catalogue.
int BoundColumnLength(const ColumnInfo& column, bool local, int maxFieldBytes);

// Runs of blanks as one blank, trimmed, and one pair of enclosing double quotes dropped.
CString CleanColumnLabel(const CString& label);

// The value may not fit its slot: large objects, and character columns whose slot is
// shorter than their display size (unless the display size is twice the length).
bool IsLongTextColumn(const CString& typeName, int length, int displaySize);

// Numeric for the field definitions: floating and integer C types, DECIMAL and NUMERIC.
bool IsNumericColumn(short cType, short sqlType);
