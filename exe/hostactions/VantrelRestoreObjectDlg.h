#pragma once
// The restore of objects saved with SAVOBJ: which objects, how members and differences are
// taken, and the library the queued RSTOBJ puts them into.
#include "VantrelRestoreDlg.h"

class CVantrelRestoreObjectDlg : public CVantrelRestoreDlg
{
    DECLARE_DYNAMIC(CVantrelRestoreObjectDlg)
public:
    CVantrelRestoreObjectDlg(const CString& system, const CString& savedLibrary, const CString& saveFile, CWnd* parent);

    // The explorer list's restore opens this dialog for a save file SAVOBJ wrote.
    static void Install();

    CString GetRestoreCommand() const override;

    CString m_strObjects = "*ALL";
    CString m_strTypes = "*ALL";
    CString m_strOption = "*ALL";
    CString m_strMemberOption = "*ALL";
    CString m_strDifferences = "*NONE";

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    std::vector<std::pair<UINT, UINT>> FieldRows() const override;
};
