#include "CachedRowReader.h"

#include "CachedRow.h"
#include "ODBCDataManager.h"

CCachedRowReader::CCachedRowReader(CODBCDataManager* manager) : m_pManager(manager)
{
    for (size_t i = 0; i < manager->m_vecColumnNames.size(); ++i)
    {
        CString name = manager->m_vecColumnNames[i];
        m_mapColumns.emplace(name.MakeUpper().ToStdString(), static_cast<int>(i));
    }
}

CString CCachedRowReader::operator()(const char* column) const
{
    CString value;
    const auto found = m_mapColumns.find(std::string_view(column));
    if (found != m_mapColumns.end())
        m_pManager->GetCachedText(found->second, value, m_pManager->m_lCurrentRow);
    value.TrimRight();
    return value;
}

CString CCachedRowReader::operator()(const char* column, const CString& known) const
{
    const auto found = m_mapColumns.find(std::string_view(column));
    const CCachedRow* row = found != m_mapColumns.end() ? m_pManager->CachedRowAt(m_pManager->m_lCurrentRow) : nullptr;
    if (row && static_cast<size_t>(found->second) < row->size())
    {
        if (row->RightTrimmedView(static_cast<size_t>(found->second)) == known.Q())
            return known;
    }
    return (*this)(column);
}

void LogFolderListEnd(CODBCDataManager* manager, const CString& name, const char* what)
{
    manager->LogMsg(CString::Formatted("List %s, %s: %s", name.GetString(), what,
                                       manager->GetLastErrorText().GetString()),
                    0, 2);
}
