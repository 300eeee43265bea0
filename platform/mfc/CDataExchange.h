#pragma once
// Dialog data exchange: DoDataExchange moves values between members and controls,
// to the controls (m_bSaveAndValidate FALSE) or back (TRUE). A value that does not
// convert marks the exchange failed and UpdateData returns FALSE with the focus on
// the control.
#include "CString.h"
#include "Win32Types.h"

class CWnd;

class CDataExchange
{
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    // The control with the id, remembered for Fail; null when the dialog has none.
    CWnd* PrepareCtrl(int id);
    // Marks the exchange failed and puts the focus on the last prepared control.
    void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    BOOL m_bFailed = FALSE;
    int m_idLastControl = 0;
};

void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
// UINT covers DWORD, which has the same type here.
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked button of the radio group that starts at id, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& value);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
// To the control only the item equal to the value is selected; a drop-down list without one
// keeps its selection, an editable combo box takes the text.
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& value);
// Makes the member the window object of the template's control.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
