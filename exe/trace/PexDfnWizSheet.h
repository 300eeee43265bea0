#pragma once
// The trace definition wizard: welcome, type, the options of the type, the selections
// the page makers supply, job and task options and the summary; Finish stores the
// definition on the host.
#include "PexDfnWizBaseSheet.h"

class IVantrelWindow;

class CPexDfnWizSheet : public CPexDfnWizBaseSheet
{
    DECLARE_DYNAMIC(CPexDfnWizSheet)
public:
    static constexpr const char* kAuthorityText =
        "This feature requires *USE authority to the command ADDPEXDFN as well as *ALL authority to file QAPEXDFN in "
        "library QUSRSYS.  An administrator can grant this authority by using command ADDZKMUSR in library ";

    CPexDfnWizSheet(CWnd* pParent, const CString& strSystem, const CString& strName, BOOL bModal);

    void AddPages() override;
    // Whether the user may add a definition; FALSE after the authority text was shown on
    // the opener's message line (the sheet's own while it has no opener).
    BOOL CheckAuthority(IVantrelWindow* opener = nullptr);
    // The selected active jobs ("job, job, ") as the definition's job list, no tasks.
    void SetJobs(const CString& strJobs);

    // A new wizard hosted in the main window (an empty name adds a definition, which needs
    // the authority check first); null when it did not open.
    static CPexDfnWizSheet* Open(CWnd* pParent, IVantrelWindow* opener, const CString& strSystem,
                                 const CString& strName, const CString& strJobs = CString());
};
