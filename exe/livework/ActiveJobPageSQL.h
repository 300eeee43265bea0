#pragma once
// The SQL-information page of a live job's sheet: the client and interface of the connection
// that drives the job, its current or last statement with its status, routine and object, and
// its SQL resources, as names and values, with the statement's text beside them. Read on the
// user-interface thread from the host's job information and its job-information function.
#include "ActiveJobPage.h"
#include "VirtualListCtrl.h"

#include <memory>
#include <vector>

class CODBCDataManager;
class CVantrelQueryDefinition;

class CActiveJobPageSQL : public CActiveJobPage
{
    DECLARE_DYNAMIC(CActiveJobPageSQL)
public:
    static constexpr UINT kTemplate = 4635;
    static constexpr UINT kStatementText = 4333;

    CActiveJobPageSQL(const CString& system, const CActiveJobRecord* record);
    ~CActiveJobPageSQL() override;

    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    // The job-information function's statement for the sheet's 26-character qualified job.
    static CString JobInfoStatement(const CString& qualifiedJob);

    CString m_strStatement;
    CVirtualListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    // The function's row: FALSE, with the reason in the message line, when it gives none.
    BOOL QueryJobInfo(const CString& qualifiedJob, std::vector<CString>& values);
    void AddRows(const BYTE* text, const BYTE* raw, const std::vector<CString>& values);
    void AddNumberRow(const char* name, int offset);
    void AddTextRow(const char* name, int offset, int length);
    void AddVarTextRow(const char* name, int offsetField, int lengthField);

    std::unique_ptr<CVantrelQueryDefinition> m_pDefinition;
    std::unique_ptr<CODBCDataManager> m_pManager;
    const BYTE* m_pText = nullptr;
    const BYTE* m_pRaw = nullptr;
    int m_iBytesReturned = 0;
    int m_iBytesAvailable = 0;
};
