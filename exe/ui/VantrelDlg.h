#pragma once
// The base of the program's dialogs: laid out by the resizer, with the view mixin's
// busy state; OK and Cancel are refused while the dialog is busy.
#include "CDialog.h"
#include "MessageMap.h"
#include "VantrelResizer.h"
#include "VantrelView.h"
#include "VantrelWindow.h"

class CVantrelDlg : public CDialogEx, public CVantrelResizer, public CVantrelView, public IVantrelWindow
{
public:
    explicit CVantrelDlg(UINT templateId, CWnd* parent = nullptr);

    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::Dialog; }
    IErrorLine* GetErrorLine() override { return this; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSize(UINT type, int cx, int cy);
    // Dialogs that share a class keep their positions by template id.
    CString GetPositionName() const override;
    DECLARE_MESSAGE_MAP()
};
