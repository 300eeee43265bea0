// Result columns of the data manager: described, bound column-wise, named and turned
// into the definition's field definitions.
#include "ODBCDataManager.h"

#include "AppLog.h"
#include "CComboBox.h"
#include "ErrorTexts.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace
{
// Bytes a local catalogue's row set may bind in all: a query with 64,000-byte text
// columns reads fewer rows at a time instead of binding 32 MB a column.
constexpr long kLocalRowSetBytes = 8L * 1024 * 1024;

CString AttributeText(SQLHSTMT statement, SQLUSMALLINT column, SQLUSMALLINT field, SQLRETURN* rc = nullptr)
{
    SQLCHAR text[129] = {};
    SQLSMALLINT length = 0;
    const SQLRETURN result = SQLColAttribute(statement, column, field, text, sizeof text, &length, nullptr);
    if (rc)
        *rc = result;
    return CString(reinterpret_cast<const char*>(text));
}

SQLLEN AttributeNumber(SQLHSTMT statement, SQLUSMALLINT column, SQLUSMALLINT field)
{
    SQLLEN value = 0;
    SQLColAttribute(statement, column, field, nullptr, 0, nullptr, &value);
    return value;
}

void Trace(const CString& text)
{
    if (CODBCDataManager::IsODBCTrace())
        VANTREL_LOG(text, LOG_SQLDG, "CODBCDataManager::BuildColumnArray");
}
// The field definition of a column name in any case; null when none.
const CFieldDefCriteria* FieldDefNamed(const CVantrelQueryDefinition& definition, const CString& name)
{
    for (const CFieldDefCriteria& field : definition.GetFieldDefs())
    {
        if (field.m_strFieldName.CompareNoCase(name) == 0)
            return &field;
    }
    return nullptr;
}
} // namespace

void CODBCDataManager::FreeColumnBuffers()
{
    DropReadAhead();
    for (BYTE* data : m_vecColumnData)
        std::free(data);
    for (SQLLEN* indicator : m_vecIndicators)
        std::free(indicator);
    for (BYTE* converted : m_vecConvertedText)
        std::free(converted);
    m_vecColumnData.clear();
    m_vecIndicators.clear();
    m_vecConvertedText.clear();
    m_vecRecentTexts.clear();
    m_iBoundRows = 0;
    m_lBufferedRows = 0;
}

bool CODBCDataManager::BuildColumnArray()
{
    SettleReadAhead();
    if (!m_vecColumns.empty() && !m_bCounting)
        return true;
    if (IsConnectionLost())
        ReconnectIfLost();
    if (!m_bConnected || !m_pConnection)
    {
        VANTREL_LOG("CODBCDataManager::BuildColumnArray aborting; m_pConnection is NULL", LOG_ERROR,
                    "CODBCDataManager::BuildColumnArray");
        return false;
    }
    if (m_iExplicitRowSetSize >= 1)
        m_iMaxRowsetSize = m_iExplicitRowSetSize;
    else if (m_bCounting)
        m_iMaxRowsetSize = 1;
    else if (IsHost())
        m_iMaxRowsetSize = TextToInt(m_strRowSetSizeHalvos);
    else if (m_iDataSourceKind == 5)
        m_iMaxRowsetSize = TextToInt(m_strRowSetSizeAccess);
    m_iMaxRowsetSize = std::max(m_iMaxRowsetSize, 1);

    m_vecColumns.clear();
    m_mapColumnIndex.clear();
    m_vecColumnNames.clear();
    m_bUnsupportedColumnType = FALSE;
    FreeColumnBuffers();

    {
        const CConnectionLock lock = LockConnection("CODBCDataManager::BuildColumnArray");
        if (!lock)
            return false;
        Trace(CString::Formatted("COptionalLock %s\n", "CODBCDataManager::BuildColumnArray"));
        SQLSMALLINT count = 0;
        const SQLRETURN counted = SQLNumResultCols(m_stmtHandle, &count);
        Trace(CString::Formatted("SQLNumResultCols(m_stmtHandle, &iColumnCount); rc %u, columns = %d",
                                 static_cast<unsigned>(counted), static_cast<int>(count)));
        if (count != m_iLastColumnCount)
            m_bColumnLayoutChanged = TRUE;
        m_lColumnLengthSum = 0;
        const int maxFieldBytes = TextToInt(m_strMaxFieldBytes);
        const bool local = IsLocalSource();
        for (SQLUSMALLINT i = 1; i <= static_cast<SQLUSMALLINT>(std::max<SQLSMALLINT>(count, 0)); ++i)
        {
            SQLRETURN rc = SQL_SUCCESS;
            ColumnInfo column;
            column.m_strName = AttributeText(m_stmtHandle, i, SQL_DESC_NAME, &rc);
            if (!SQL_SUCCEEDED(rc))
            {
                const CString text = DisplaySQLError(m_strSystemName, SQL_HANDLE_STMT, m_stmtHandle,
                                                     "Unable to retrieve column information", m_strJobName,
                                                     m_bAsynchronous ? 0 : 1, CString(), this, m_hOwnerFrame);
                AddMessage(text);
                return false;
            }
            if (column.m_strName.Find(' ') >= 0)
                column.m_strName = "\"" + column.m_strName + "\"";
            column.m_strLabel = CleanColumnLabel(AttributeText(m_stmtHandle, i, SQL_DESC_LABEL));
            column.m_strTypeName = AttributeText(m_stmtHandle, i, SQL_DESC_TYPE_NAME);
            column.m_nDisplaySize =
                static_cast<short>(std::min<SQLLEN>(AttributeNumber(m_stmtHandle, i, SQL_DESC_DISPLAY_SIZE), SHRT_MAX));
            column.m_nSQLType = static_cast<short>(AttributeNumber(m_stmtHandle, i, SQL_DESC_TYPE));
            column.m_nConciseType = static_cast<short>(AttributeNumber(m_stmtHandle, i, SQL_DESC_CONCISE_TYPE));
            if (column.m_nConciseType == SQL_TYPE_DATE || column.m_nConciseType == SQL_TYPE_TIME)
                column.m_nSQLType = column.m_nConciseType;
            const SQLLEN octet = AttributeNumber(m_stmtHandle, i, SQL_DESC_OCTET_LENGTH);
            AttributeNumber(m_stmtHandle, i, SQL_DESC_LENGTH);
            column.m_nUnsigned = static_cast<short>(AttributeNumber(m_stmtHandle, i, SQL_DESC_UNSIGNED));

            ColumnBindingInput input;
            input.sqlType = column.m_nSQLType;
            input.typeName = column.m_strTypeName;
            input.name = column.m_strName;
            input.octetLength = static_cast<long>(std::min<SQLLEN>(octet, 0x7FFFFFFF));
            input.isUnsigned = column.m_nUnsigned == 1;
            input.local = local;
            input.maxFieldBytes = maxFieldBytes;
            const ColumnBinding binding = ChooseColumnBinding(input);
            column.m_nCType = binding.cType;
            column.m_strCTypeName = binding.cTypeName;
            column.m_iLength = binding.length;
            if (binding.unsupported)
                m_bUnsupportedColumnType = TRUE;
            m_lColumnLengthSum += binding.length;
            column.m_bLongText = IsLongTextColumn(column.m_strTypeName, column.m_iLength, column.m_nDisplaySize);
            m_vecColumns.push_back(column);
            m_vecColumnNames.push_back(column.m_strName);
            m_mapColumnIndex.emplace(column.m_strName, static_cast<int>(m_vecColumns.size()) - 1);
        }
        if (!BindColumns())
            return false;
    }
    if (m_bCounting)
        return true;
    if (!IsOwnerWindow())
        return false;
    RewriteFieldDefinitions();
    m_iLastColumnCount = static_cast<int>(m_vecColumns.size());
    return true;
}

bool CODBCDataManager::BindColumns()
{
    DropReadAhead();
    const bool local = IsLocalSource();
    const int maxFieldBytes = TextToInt(m_strMaxFieldBytes);
    for (ColumnInfo& column : m_vecColumns)
        column.m_iLength = BoundColumnLength(column, local, maxFieldBytes);
    int rows = m_iMaxRowsetSize;
    if (local)
    {
        long perRow = 0;
        for (const ColumnInfo& column : m_vecColumns)
            perRow += column.m_iLength;
        if (perRow > 0)
            rows = static_cast<int>(std::clamp<long>(kLocalRowSetBytes / perRow, 1, rows));
        m_iMaxRowsetSize = rows;
    }
    m_iBoundRows = rows;
    for (size_t i = 0; i < m_vecColumns.size(); ++i)
    {
        const ColumnInfo& column = m_vecColumns[i];
        const size_t bytes = static_cast<size_t>(column.m_iLength) * static_cast<size_t>(rows);
        auto* data = static_cast<BYTE*>(std::calloc(bytes, 1));
        if (!data)
        {
            AddMessage(CString::Formatted("malloc failed to allocate %zu bytes for column %zu", bytes, i));
            return false;
        }
        m_vecColumnData.push_back(data);
        BYTE* converted = nullptr;
        if (column.m_nCType == SQL_C_BINARY && column.m_iLength <= 0x500000)
        {
            converted = static_cast<BYTE*>(std::calloc(bytes, 1));
            if (!converted)
            {
                AddMessage(CString::Formatted("malloc failed to allocate %zu bytes for ASCII column %zu", bytes, i));
                return false;
            }
        }
        m_vecConvertedText.push_back(converted);
        auto* indicator = static_cast<SQLLEN*>(std::calloc(static_cast<size_t>(rows), sizeof(SQLLEN)));
        if (!indicator)
        {
            AddMessage(CString::Formatted("malloc failed to allocate %zu bytes for indicators of column %zu",
                                          static_cast<size_t>(rows) * sizeof(SQLLEN), i));
            return false;
        }
        m_vecIndicators.push_back(indicator);
        const SQLRETURN rc = SQLBindCol(m_stmtHandle, static_cast<SQLUSMALLINT>(i + 1), column.m_nCType, data,
                                        column.m_iLength, indicator);
        Trace(CString::Formatted("SQLBindCol(m_stmtHandle, i+1, iType, pColData, iLen, (SQLINTEGER*)pIndicator); rc "
                                 "%u, i+1 = %d, iType = %d, length = %d",
                                 static_cast<unsigned>(rc), static_cast<int>(i + 1), static_cast<int>(column.m_nCType),
                                 column.m_iLength));
        if (rc == SQL_SUCCESS_WITH_INFO)
        {
            const CString name = column.m_strName;
            AddMessage(DisplaySQLError(m_strSystemName, SQL_HANDLE_STMT, m_stmtHandle,
                                       "Error occurred while binding column '" + name + "' in the result set",
                                       m_strJobName, m_bAsynchronous ? 0 : 1, CString(), this, m_hOwnerFrame));
            // A lost link resets the manager, columns and all.
            if (!m_stmtHandle)
                return false;
        }
        else if (rc != SQL_SUCCESS)
        {
            AddMessage(DisplaySQLError(m_strSystemName, SQL_HANDLE_STMT, m_stmtHandle,
                                       "Unable to bind column '" + column.m_strName + "' in the result set",
                                       m_strJobName, m_bAsynchronous ? 0 : 1, CString(), this, m_hOwnerFrame));
            return false;
        }
    }
    return true;
}

void CODBCDataManager::RewriteFieldDefinitions()
{
    if (!m_pQueryDefinition)
        return;
    std::vector<CFieldDefCriteria> fields;
    for (size_t i = 0; i < m_vecColumns.size(); ++i)
    {
        const ColumnInfo& column = m_vecColumns[i];
        CString name = column.m_strName;
        if (name.Left(1) != "\"")
            name.MakeUpper();
        CFieldDefCriteria field;
        if (const CFieldDefCriteria* stored = m_pQueryDefinition->GetColumnFieldDef(name))
            field = *stored;
        else if (const CFieldDefCriteria* existing = FieldDefNamed(*m_pQueryDefinition, name))
            field = *existing;
        if (field.m_strFieldName.IsEmpty())
            field.m_strFieldName = column.m_strName;
        if (field.m_strDescription.IsEmpty())
            field.m_strDescription = column.m_strLabel.IsEmpty() ? column.m_strName : column.m_strLabel;
        if (field.m_strShortName.IsEmpty())
            field.m_strShortName = column.m_strName;
        field.m_bNumeric = IsNumericColumn(column.m_nCType, column.m_nSQLType);
        field.m_bTimestamp = column.m_nCType == SQL_C_TIMESTAMP;
        field.m_iIndex = static_cast<int>(i);
        fields.push_back(field);
    }
    if (m_strLastOpened.Find("GUI_FILTER ") >= 0)
    {
        // Filter-only fields stay after the result columns.
        for (int i = 0; i < m_pQueryDefinition->GetFieldDefCount(); ++i)
        {
            CFieldDefCriteria kept = *m_pQueryDefinition->FieldDefAt(i);
            const bool inResult = std::any_of(fields.begin(), fields.end(),
                                              [&kept](const CFieldDefCriteria& f)
                                              { return f.m_strFieldName.CompareNoCase(kept.m_strFieldName) == 0; });
            if (!inResult)
            {
                kept.m_bHidden = 1;
                kept.m_iIndex = -1;
                fields.push_back(kept);
            }
        }
    }
    m_pQueryDefinition->ReplaceFieldDefs(std::move(fields));
}

int CODBCDataManager::FindColumn(CString name) const
{
    const int dot = name.Find('.');
    if (dot >= 0)
        name = name.Mid(dot + 1);
    auto found = m_mapColumnIndex.find(name);
    return found == m_mapColumnIndex.end() ? -1 : found->second;
}

int CODBCDataManager::GetHeadingType(int column)
{
    const int type = CVirtualDataManager::GetHeadingType(column);
    if (type != 0 && m_pQueryDefinition)
    {
        for (ColumnInfo& info : m_vecColumns)
        {
            if (const CFieldDefCriteria* field = FieldDefNamed(*m_pQueryDefinition, info.m_strName))
            {
                if (field->m_strFieldName == info.m_strName)
                    info.m_strLabel = field->m_strDescription;
            }
        }
    }
    return type;
}

BOOL CODBCDataManager::IsColumnNumeric(int column) const
{
    if (column < 0 || static_cast<size_t>(column) >= m_vecColumns.size())
        return FALSE;
    const short type = m_vecColumns[static_cast<size_t>(column)].m_nSQLType;
    return type != SQL_CHAR && type != SQL_VARCHAR;
}

BYTE CODBCDataManager::GetColumnOption1(int column) const
{
    return column >= 0 && static_cast<size_t>(column) < m_vecColumns.size()
               ? m_vecColumns[static_cast<size_t>(column)].m_bLongText
               : 0;
}

BYTE CODBCDataManager::GetColumnOption2(int column) const
{
    return column >= 0 && static_cast<size_t>(column) < m_vecColumns.size()
               ? m_vecColumns[static_cast<size_t>(column)].m_bOption2
               : 0;
}

BYTE CODBCDataManager::GetColumnOption3(int column) const
{
    return column >= 0 && static_cast<size_t>(column) < m_vecColumns.size()
               ? m_vecColumns[static_cast<size_t>(column)].m_bOption3
               : 0;
}

BOOL CODBCDataManager::FillColumnComboBox(CComboBox* combo)
{
    if (!combo)
        return TRUE;
    for (const ColumnInfo& column : m_vecColumns)
    {
        const int number = FindColumn(column.m_strName);
        const CFieldDefCriteria* field = m_pQueryDefinition ? m_pQueryDefinition->FieldDefAt(number) : nullptr;
        const CString caption = field ? field->m_strDescription : CString();
        const CString text = !caption.IsEmpty() && caption.Find("<<") < 0 && caption != column.m_strName
                                 ? column.m_strName + " - " + caption
                                 : column.m_strName + " ";
        const int item = combo->AddString(text.ToUtf8().constData());
        combo->SetItemData(item, static_cast<DWORD_PTR>(number));
    }
    return TRUE;
}
