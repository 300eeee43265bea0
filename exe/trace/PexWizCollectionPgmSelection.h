#pragma once
// The programs a profile collection covers: entries added on the page through its
// add-programs dialog (the page starts empty) and written into the collection record.
#include "PexWizCollectionPage.h"
#include "PexWizProgramList.h"
#include "PexWizProgramTarget.h"

class CListCtrl;

class CPexWizCollectionPgmSelection : public CPexWizCollectionPage, public IPexWizProgramTarget
{
    DECLARE_DYNAMIC(CPexWizCollectionPgmSelection)
public:
    CPexWizCollectionPgmSelection();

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
