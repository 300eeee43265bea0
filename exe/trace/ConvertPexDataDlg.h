#pragma once
// A trace management collection object turned into the trace database files of a library
// and member: the dialog checks the target, makes sure its library exists and gives the
// CRTPEXDTA command back to the collection that opened it.
#include "VantrelDlg.h"

class CConvertPexDataDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CConvertPexDataDlg)
public:
    CConvertPexDataDlg(CWnd* parent, const CString& library, const CString& collection, const CString& system,
                       const CString& description);

    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void OnOK() override;
    // The command of the values as they stand; a blank number of threads leaves NBRTHD out.
    CString GetCommand() const;

    CString m_strSourceLibrary;
    CString m_strSourceCollection;
    CString m_strTargetLibrary;
    CString m_strTargetMember;
    CString m_strDescription;
    CString m_strThreads = "*CALC";

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void Refuse(const CString& text, int control);
};
