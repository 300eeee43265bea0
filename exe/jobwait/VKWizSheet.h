#pragma once
// The job-wait collection wizard: in add-definition mode it builds a collector definition
// and adds it to the host; in start mode it starts a collection from a stored definition.
// It owns the wizard data its pages share.
#include "VantrelWizSheet.h"

class CVKWizV6Data;

class CVKWizSheet : public CVantrelWizSheet
{
    DECLARE_DYNAMIC(CVKWizSheet)
public:
    CVKWizSheet(CWnd* pParent, const CString& strSystem, const CString& strLibrary, const CString& strName,
                BOOL bAddDefinition, BOOL bDialog, BOOL bActivate);
    ~CVKWizSheet() override;

    // A new wizard in a child window of the main window; null when it could not open.
    static CVKWizSheet* Open(CWnd* pParent, const CString& strSystem, const CString& strLibrary,
                             const CString& strName, BOOL bAddDefinition, BOOL bActivate,
                             const CString& strJobList = CString());

    void AddPages() override;
    BOOL OnInitDialog() override;
    void SetJobSelection(const CString& strJobList);
    CVKWizV6Data* GetVKData() const;

    BOOL m_bAddDefinition;
    BOOL m_bActivate;

protected:
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()
};
