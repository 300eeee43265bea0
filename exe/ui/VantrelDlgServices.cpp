// The dialog base's small services: owners' maps of modeless dialogs, the system name
// in texts, control handles, the target-release combo box, the caption bar's text and the
// error line's height.
#include "VantrelDlg.h"

#include "CComboBox.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

#include <QtGui/QFontMetrics>

#include <algorithm>

void CVantrelDlg::CleanupMap(OpenedDialogMap* map)
{
    if (!map || map->empty())
        return;
    std::vector<HWND> handles;
    for (const auto& [handle, dialog] : *map)
        handles.push_back(handle);
    // Only this thread's windows are looked up, so a worker touches none.
    for (HWND handle : handles)
        if (CWnd* window = CWnd::FromHandle(handle))
            window->DestroyWindow();
    map->clear();
}

CString CVantrelDlg::AppendSystemName(const CString& text) const
{
    if (m_strSystemName.IsEmpty() || CVantrelPreferences::GetInt("ExcludeSystemNames", 0))
        return text;
    return text + " - " + m_strSystemName;
}

HWND CVantrelDlg::GetDlgItemHandle(int id) const
{
    CWnd* control = GetDlgItem(id);
    return control && IsWindow(control->GetSafeHwnd()) ? control->GetSafeHwnd() : nullptr;
}

namespace
{
// The ODBC connection a dialog's program calls go with.
constexpr int kRPCOdbcConnection = 3;
} // namespace

CVantrelRPC* CVantrelDlg::GetRPCConnection()
{
    // The user-interface thread's sessions are thread 0's, a worker's its own.
    const int thread = platform::IsMainThread() ? 0 : static_cast<int>(GetCurrentThreadId());
    CString error;
    m_pRPC = CVantrelRPCMgr::GetConnection(GetSystemName(), this, error, thread);
    CODBCConnection* odbc = nullptr;
    // The manager hands back a session whose sign-on failed too; only a job is a connection.
    if (m_pRPC && m_pRPC->m_sysHandle)
    {
        odbc = CVantrelDBConnectionMap::GetConnection(GetSystemName(), kRPCOdbcConnection);
        if (!odbc || !odbc->IsConnected())
            odbc = CVantrelDBConnectionMap::ODBCConnectMulti(
                GetOwningMainFrameHwnd(this), GetSafeHwnd(), GetSystemName(), error, 0, m_pRPC->m_strUserID,
                m_pRPC->m_strPassword, kRPCOdbcConnection, CString(), FALSE);
    }
    if (!m_pRPC || !odbc)
        SetError("No connection", 0, 0, MB_OK, FALSE, FALSE);
    return m_pRPC;
}

CString CVantrelDlg::GetSystemVRM()
{
    return CSystemCache::GetOSVRMForSystem(m_strSystemName, this);
}

std::vector<CString> CVantrelDlg::ReleaseComboEntries(int release)
{
    struct Band
    {
        int upTo;
        const char* releases[3];
    };
    static constexpr Band kBands[] = {
        {720, {"V7R2M0", "V7R1M0", "V6R1M0"}}, {730, {"V7R3M0", "V7R2M0", "V7R1M0"}},
        {740, {"V7R4M0", "V7R3M0", "V7R2M0"}}, {750, {"V7R5M0", "V7R4M0", "V7R3M0"}},
        {760, {"V7R6M0", "V7R5M0", "V7R4M0"}},
    };
    std::vector<CString> entries;
    if (release < 710)
        return entries;
    entries.emplace_back("*CURRENT");
    for (const Band& band : kBands)
        if (release <= band.upTo)
        {
            entries.insert(entries.end(), std::begin(band.releases), std::end(band.releases));
            break;
        }
    return entries;
}

void CVantrelDlg::FillReleaseCombo(int id, const CString& select)
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id));
    if (!combo)
        return;
    const std::vector<CString> entries = ReleaseComboEntries(TextToInt(GetSystemVRM()));
    if (entries.empty())
        return;
    for (const CString& entry : entries)
        combo->AddString(entry.GetString());
    combo->SelectString(-1, select.GetString());
}

LRESULT CVantrelDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CDialogEx::WindowProc(message, wParam, lParam);
    if (message == WM_SETTEXT && m_wndCaptionBar.GetSafeHwnd())
    {
        CString title;
        GetWindowText(title);
        if (title != m_wndCaptionBar.GetText())
        {
            m_wndCaptionBar.SetText(title);
            m_wndCaptionBar.RecalcLayout();
        }
    }
    return result;
}

void CVantrelDlg::FitMessageBar(CWnd& bar, const CString& text)
{
    constexpr int kMostLines = 4;
    const QWidget* widget = bar.GetWidget();
    if (!widget || m_nLineHeight <= 0)
        return;
    CRect rect;
    bar.GetWindowRect(&rect);
    ScreenToClient(&rect);
    // A long text wraps: the line grows to show it whole, a few lines at most.
    const int wrapped = QFontMetrics(widget->font())
                            .boundingRect(QRect(0, 0, std::max(1, rect.Width()), 100000),
                                          Qt::TextWordWrap, text.Q())
                            .height();
    const int height = std::clamp(wrapped + 2, m_nLineHeight, kMostLines * m_nLineHeight);
    if (height != rect.Height())
        bar.SetWindowPos(nullptr, 0, 0, rect.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
