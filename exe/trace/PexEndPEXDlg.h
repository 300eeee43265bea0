#pragma once
// Where the data of a running trace session goes when it ends: the trace database files
// of a library under a member, or a management collection object. The dialog gathers and
// checks the choice; the collection builds the end command from it.
#include "VantrelDlg.h"

class CPexEndPEXDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CPexEndPEXDlg)
public:
    enum DataOption
    {
        kDatabaseFiles = 0,
        kManagementCollection = 1
    };
    static constexpr const char* kLibraryPreference = "CPexEndPEXDlg_m_strLibraryName";
    static constexpr const char* kDefaultLibrary = "QZKMDATA";

    CPexEndPEXDlg(CWnd* parent, const CString& system, const CString& collection, const CString& library,
                  int dataOption);

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_iDataOption = kDatabaseFiles;
    CString m_strLibraryName;
    CString m_strCollectionName;
    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The text in the message line, the focus on the control.
    void Refuse(const CString& text, int control = 0);
};
