#pragma once
// The modal "Query Definition" sheet of a report's list or graph: it edits a private copy
// of the report's definition, so that Cancel leaves the report as it was; OK applies the
// copy to the report's own definition and the caller runs the report again.
#include "AppPropertySheet.h"
#include "QueryDefFieldSelectionPage.h"
#include "QueryDefFilterPage.h"

#include <memory>

class CODBCDataManager;
class CVantrelQueryDefinition;

class CQueryDefSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CQueryDefSheet)
public:
    CQueryDefSheet(CWnd* pOwner, CODBCDataManager* pManager);
    ~CQueryDefSheet() override;

    void AddPages() override;
    // OK: the field page saves; without a change the sheet ends with 0, else the copy is
    // wrapped and copied into the report's definition and the sheet ends with IDOK.
    void ApplyAndClose() override;

    CVantrelQueryDefinition* GetEditedDefinition() const { return m_pEdited.get(); }
    CQueryDefFieldSelectionPage& GetFieldPage() { return m_fieldPage; }

    // Callers show the sheet only while this is FALSE.
    BOOL m_bFailed = FALSE;

protected:
    BOOL OnInitDialog() override;
    void OnOKButton() { ApplyAndClose(); }
    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pOwnerWnd = nullptr;
    std::unique_ptr<CVantrelQueryDefinition> m_pEdited;
    CVantrelQueryDefinition* m_pReportDefinition = nullptr;
    CQueryDefFilterPage m_filterPage;
    CQueryDefFieldSelectionPage m_fieldPage;
};
