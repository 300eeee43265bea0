#pragma once
// The start-trace-collection wizard: guided questions or the options straight away, the
// selections the page makers supply, and the summary; Finish starts the collection.
#include "PexWizColBaseSheet.h"

class CPexWizCollectionSheet : public CPexWizColBaseSheet
{
    DECLARE_DYNAMIC(CPexWizCollectionSheet)
public:
    CPexWizCollectionSheet(CWnd* pParent, const CString& strSystem, const CString& strLibrary,
                           const CString& strDefinition);

    void AddPages() override;
    // The selected jobs ("name / user / number, ...") as the job list, no tasks.
    void SetJobs(const CString& strJobs);

    // A new wizard hosted in the main window; null when it did not open.
    static CPexWizCollectionSheet* Open(CWnd* pParent, const CString& strSystem, const CString& strLibrary,
                                        const CString& strDefinition, const CString& strJobs = CString());
};

// Registers the wizard's openers for the explorer.
void InstallCollectionWizard();
