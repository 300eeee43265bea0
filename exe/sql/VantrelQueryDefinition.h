#pragma once
// A report definition as the data manager runs it: the system, the statement and its
// options. Report definitions of the components derive from it and fill in the hooks,
// which here have nothing to do.
#include "VirtualDataDefinition.h"

#include <map>
#include <vector>

class CODBCDataManager;

class CVantrelQueryDefinition : public CVirtualDataDefinition
{
public:
    static constexpr DWORD kSignature = 0x4445464E;

    CVantrelQueryDefinition() = default;
    // An ad-hoc host query, or a local data source name as the system.
    CVantrelQueryDefinition(const CString& system, const CString& library, const CString& file, const CString& member);
    CVantrelQueryDefinition(const CVantrelQueryDefinition& other) = default;
    CVantrelQueryDefinition& operator=(const CVantrelQueryDefinition& other) = default;
    ~CVantrelQueryDefinition() override;

    bool IsValid() const { return m_dwSignature == kSignature; }

    CString GetSystemName() const { return m_strSystemName; }
    // The library, else the collection library.
    CString GetLibraryName() const;
    // The member, else the collection, else the current member, else "".
    CString GetMemberName() const;
    // Also the first statement while that is still empty.
    void SetSQL(const CString& sql);
    void SetNewSQL(const CString& sql) { m_strSQL = sql; }
    // The collection is also the member of the collection's files.
    void SetCollectionAndLibrary(const CString& collection, const CString& library)
    {
        m_strCollectionName = m_strMemberName = collection;
        m_strLibraryName = library;
    }
    void SetParameterizedSQL(const CString& sql) { m_strParameterizedSQL = sql; }
    void SetReportDesc(const CString& description) { m_strReportDesc = description; }
    void SetReportOSVRM(const CString& release);
    void SetNumberOfRows(int rows) { m_iRowLimit = rows; }
    // Without a leading and a trailing ", " (each only for texts of 3 characters or more).
    void SetColumnList(CString columns);
    void SetHiddenFieldList(const CString& fields) { m_strHiddenFieldList = fields; }
    void SetSelectedRows(const std::vector<int>& rows) { m_vecSelectedRows = rows; }
    // Replaces the token (in double angle brackets) in the statement and description.
    void SetParameter(const CString& token, const CString& value);
    CString GetReportVRM() const { return m_strReportVRM; }
    // Builds the sort criteria from the sort text when there are none yet.
    void BuildSortCriteria();
    // The statement's last top-level ORDER BY replaced by the sort criteria (added
    // before FETCH FIRST, OPTIMIZE FOR and the read-only clauses when it has none).
    void ApplySortCriteria();
    static CString ReplaceOrderBy(const CString& sql, const CString& orderBy);
    // A copy of the definition as its own class; the caller owns it.
    virtual CVantrelQueryDefinition* Clone() const { return new CVantrelQueryDefinition(*this); }
    // The field definition the report catalogue stores for the column; null when none.
    virtual const CFieldDefCriteria* GetColumnFieldDef(const CString&) const { return nullptr; }
    // The description of the column in the component's column descriptions; the name
    // itself when there is none.
    virtual CString LookupColumnDescription(const CString& name) const;

    // Hooks of the report definitions; here each has nothing to do and succeeds, but
    // for the sort criteria, which WrapPagingSQL writes into the statement.
    virtual BOOL ParameterizeSQL() { return TRUE; }
    virtual BOOL PrepareAliases(CODBCDataManager* manager, const CString& componentCode);
    virtual BOOL WrapPagingSQL(int option);
    virtual BOOL ResolveLibraries(int number, IVantrelWindow* owner);
    virtual BOOL BuildFilterCriteria() { return TRUE; }
    // Receives the text of a failed statement before the manager reports it.
    virtual void OnSQLError(const CString& errorText);

    DWORD m_dwSignature = kSignature;
    CString m_strSystemName;
    int m_iConnectionType = 0;
    CString m_strSQL;
    CString m_strFirstSQL;
    CString m_strParameterizedSQL;
    CString m_strLibraryName;
    CString m_strCollectionLibrary;
    CString m_strFileName;
    CString m_strMemberName;
    CString m_strCollectionName;
    CString m_strCurrentMember;
    CString m_strReportDesc;
    CString m_strReportVRM;
    CString m_strDefaultFieldList;
    CString m_strHiddenFieldList;
    CString m_strColumnList = "*";
    CString m_strTempLibrary;
    CString m_strSortText;
    CString m_strFilterText;
    BOOL m_bSkipFieldLists = FALSE;
    int m_iRowLimit = 0;
    BOOL m_bFetchAll = FALSE;
    std::vector<CString> m_vecPreSQLCommands;
    std::vector<CString> m_vecPreSQLStatements;
    CString m_strPreCountSQL;
    int m_iSplitNumber = -1;
    std::vector<CString> m_vecSplitValues;
    std::vector<CString> m_vecPartitions;
    int m_iErrorOffset = 0;
    CString m_strErrorText;
    int m_iComponentType = 0;
    std::vector<int> m_vecSelectedRows;
    std::map<CString, CString> m_mapParameters;
};
