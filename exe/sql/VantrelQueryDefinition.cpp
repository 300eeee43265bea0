#include "VantrelQueryDefinition.h"

CVantrelQueryDefinition::CVantrelQueryDefinition(const CString& system, const CString& library, const CString& file,
                                                 const CString& member)
    : m_strSystemName(system), m_strLibraryName(library), m_strFileName(file), m_strMemberName(member)
{
}

CVantrelQueryDefinition::~CVantrelQueryDefinition()
{
    m_dwSignature = 0xDEADBEEF;
}

CString CVantrelQueryDefinition::GetLibraryName() const
{
    return m_strLibraryName.IsEmpty() ? m_strCollectionLibrary : m_strLibraryName;
}

CString CVantrelQueryDefinition::GetMemberName() const
{
    if (!m_strMemberName.IsEmpty())
        return m_strMemberName;
    if (!m_strCollectionName.IsEmpty())
        return m_strCollectionName;
    return m_strCurrentMember;
}

void CVantrelQueryDefinition::SetSQL(const CString& sql)
{
    m_strSQL = sql;
    if (m_strFirstSQL.IsEmpty())
        m_strFirstSQL = sql;
}

void CVantrelQueryDefinition::SetReportOSVRM(const CString& release)
{
    if (!release.IsEmpty())
        m_strReportVRM = release;
}

void CVantrelQueryDefinition::SetColumnList(CString columns)
{
    if (columns.GetLength() >= 3 && columns.Left(2) == ", ")
        columns = columns.Mid(2);
    if (columns.GetLength() >= 3 && columns.Right(2) == ", ")
        columns = columns.Left(columns.GetLength() - 2);
    m_strColumnList = columns;
}

void CVantrelQueryDefinition::SetParameter(const CString& token, const CString& value)
{
    const CString marker = "<<" + token + ">>";
    m_strSQL.Replace(marker, value);
    m_strReportDesc.Replace(marker, value);
    m_mapParameters[token] = value;
}

void CVantrelQueryDefinition::BuildSortCriteria()
{
    if (m_strSortText.IsEmpty() || !m_vecSortCriteria.empty())
        return;
    int position = 0;
    int column = 0;
    for (CString part = m_strSortText.Tokenize(",", position); position >= 0;
         part = m_strSortText.Tokenize(",", position))
    {
        part.Trim();
        if (part.IsEmpty())
            continue;
        CString name = part;
        BOOL ascending = TRUE;
        const int blank = part.Find(' ');
        if (blank > 0)
        {
            name = part.Left(blank);
            CString direction = part.Mid(blank + 1);
            direction.Trim();
            ascending = direction.CompareNoCase("DESC") != 0;
        }
        AddSortCriteria(CSortCriteria(column++, name, name, CString(), ascending));
    }
}

BOOL CVantrelQueryDefinition::PrepareAliases(CODBCDataManager*, const CString&)
{
    return TRUE;
}

BOOL CVantrelQueryDefinition::WrapPagingSQL(int)
{
    return TRUE;
}

BOOL CVantrelQueryDefinition::ResolveLibraries(int, IVantrelWindow*)
{
    return TRUE;
}

void CVantrelQueryDefinition::OnSQLError(const CString&) {}
