#pragma once
// The restore of a library saved with SAVLIB: the queued RSTLIB puts it into the library
// chosen here.
#include "VantrelRestoreDlg.h"

class CVantrelRestoreLibDlg : public CVantrelRestoreDlg
{
    DECLARE_DYNAMIC(CVantrelRestoreLibDlg)
public:
    CVantrelRestoreLibDlg(const CString& system, const CString& savedLibrary, const CString& saveFile, CWnd* parent);

    // The explorer list's restore opens this dialog for a save file SAVLIB wrote.
    static void Install();

    CString GetRestoreCommand() const override;

protected:
    std::vector<std::pair<UINT, UINT>> FieldRows() const override;
};
