#pragma once
// The programs a profile definition covers: program entries added one at a time through
// the add-programs dialog the page owns, loaded from and written back into the definition.
#include "PexDfnWizPage.h"
#include "PexWizProgramList.h"
#include "PexWizProgramTarget.h"

class CListCtrl;

class CPexDfnWizPgmSelection : public CPexDfnWizPage, public IPexWizProgramTarget
{
    DECLARE_DYNAMIC(CPexDfnWizPgmSelection)
public:
    CPexDfnWizPgmSelection();

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    void SaveToWizData() override;

    BOOL AddProgram(const CString& program, const CString& library, const CString& type, const CString& module,
                    const CString& procedure, const CString& paneSize) override;

    CListCtrl* GetList() const;
    CPexWizAddPgmsDlg* GetAddProgramsDlg() const { return m_programs.Dialog(); }
    void OnAddPrograms();

protected:
    BOOL OnInitDialog() override;
    void OnRemovePrograms();
    void OnRemoveAllPrograms();
    void OnProgramItemChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CPexWizProgramList m_programs;
};
