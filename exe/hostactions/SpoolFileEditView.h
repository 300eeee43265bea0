#pragma once
// The text of one host spooled file in a read-only edit view of a data viewer: read
// through the spooled file APIs when the view is created, in reads of 32 buffers, its
// SCS print data turned into lines. The file stays open on the host until the view goes.
#include "CEditView.h"
#include "SpoolFileDefinition.h"
#include "VantrelView.h"
#include "VantrelWindow.h"

#include <memory>

class CVantrelProgressWnd;
class CVantrelRPC;

class CSpoolFileEditView : public CEditView, public CVantrelView, public IVantrelWindow
{
    DECLARE_DYNCREATE(CSpoolFileEditView)
public:
    CSpoolFileEditView();
    ~CSpoolFileEditView() override;

    // Registers the document and view classes the data viewer creates by name.
    static void Install();

    // IVantrelWindow
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::Other; }
    CMainFrameLink* GetOwnerFrame() override { return GetMainFrame(); }
    CString GetSystemName() override { return m_strSystemName; }

    // The buffers of a read.
    static constexpr int kBuffersPerRead = 32;

    const CString& GetPrinterDeviceType() const { return m_strDeviceType; }
    int GetNumberOfReads() const { return m_iReads; }
    BOOL HasFailed() const { return m_bFailed; }
    // The host's handle of the open file; 0 when it is not open.
    int GetSpooledFileHandle() const { return m_iHandle; }

    // Created read-only: the edit shows the text and lays out only the lines in view.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT create);
    void OnDestroy();
    void OnChooseFont();
    // The host's errors of the view's calls come as message-bar texts of the view.
    LRESULT OnMessageBarText(WPARAM wParam, LPARAM lParam) { return CVantrelView::OnMessageBarText(wParam, lParam); }

protected:
    DECLARE_MESSAGE_MAP()

private:
    void LoadSpooledFileText(CVantrelRPC* session);
    void ApplyFixedFont();
    void ShowText(const CString& text);

    CString m_strSystemName;
    CString m_strJob;
    CString m_strFileName;
    int m_iFileNumber = -1;
    std::unique_ptr<CVantrelProgressWnd> m_pProgress;
    BOOL m_bFailed = FALSE;
    CString m_strDeviceType;
    int m_iReads = 0;
    int m_iHandle = 0;
};
