#include "InstallStatusDlg.h"

#include "HostApiWrappers.h"

#include "CMenu.h"
#include "InstallWizardSheet.h"
#include "InstallerTemplates.h"
#include "LogLevels.h"
#include "VantrelSetupApp.h"
#include "VantrelWizData.h"
#include "WindowStyles.h"
#include "globals.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <atomic>

IMPLEMENT_DYNAMIC(CInstallStatusDlg, CVantrelDlg)

namespace
{
constexpr UINT WM_INSTALLER_STATUS_CALL = WM_USER + 0x150;
constexpr int kButtonTop = 4;
constexpr int kButtonHeight = 24;
constexpr int kMessageLineHeight = 22;

std::atomic<CInstallStatusDlg*> g_pStatusDlg{nullptr};

platform::Hook<bool(CVantrelRPC*, const CString&, const CString&, const CString&, CString&)>& JobLogHook()
{
    static platform::Hook<bool(CVantrelRPC*, const CString&, const CString&, const CString&, CString&)> hook;
    return hook;
}

void StatusLog(const CString& text, int level, int line, const char* function)
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, line, function);
}

void AddStatusTemplate()
{
    resources::DialogTemplate dialog;
    dialog.rect = RECT{0, 0, 420, 220};
    dialog.caption = QString::fromUtf8(CInstallStatusDlg::kCaption);
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX;
    dialog.fontPoints = 10;
    dialog.fontFace = QStringLiteral("Microsoft Sans Serif");
    const struct
    {
        UINT id;
        const char* text;
        int left;
    } buttons[] = {{CInstallStatusDlg::kJobLogId, "Display job log", 4},
                   {CInstallStatusDlg::kSetupLogId, "Display setup log", 74},
                   {CInstallStatusDlg::kReinstallId, "Reinstall selected", 144},
                   {CInstallStatusDlg::kAbortId, "Abort Install", 214}};
    for (const auto& button : buttons)
        dialog.controls.push_back(resources::DialogControlTemplate{
            button.id, QStringLiteral("Button"), QString::fromUtf8(button.text),
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, RECT{button.left, 4, button.left + 66, 18}});
    dialog.controls.push_back(resources::DialogControlTemplate{
        CInstallStatusDlg::kListId, QStringLiteral("SysListView32"), QString(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 0, RECT{4, 22, 416, 200}});
    AddInstallerDialogTemplate(CInstallStatusDlg::kTemplateId, dialog);
}

// The state icons: waiting, success, error.
QImage StateIcon(QColor colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(colour.darker());
    painter.drawEllipse(2, 2, 12, 12);
    return image;
}
} // namespace

BEGIN_MESSAGE_MAP(CInstallStatusDlg, CVantrelDlg)
ON_WM_SYSCOMMAND()
ON_WM_SIZE()
ON_COMMAND(kJobLogId, OnDisplayJobLog)
ON_COMMAND(kSetupLogId, OnDisplaySetupLog)
ON_COMMAND(kReinstallId, OnReinstallSelected)
ON_COMMAND(kAbortId, OnAbortOrExit)
ON_NOTIFY(LVN_ITEMCHANGED, kListId, OnItemChanged)
ON_MESSAGE(WM_INSTALLER_STATUS_CALL, OnCallOnUIThread)
END_MESSAGE_MAP()

CInstallStatusDlg::CInstallStatusDlg(CInstallWizardSheet* sheet)
    : CVantrelDlg(kTemplateId, CString(), sheet), m_pSheet(sheet), m_pSettings(sheet ? sheet->GetWizData() : nullptr)
{
    AddStatusTemplate();
    g_pStatusDlg = this;
}

CInstallStatusDlg::~CInstallStatusDlg()
{
    CInstallStatusDlg* self = this;
    g_pStatusDlg.compare_exchange_strong(self, nullptr);
}

void CInstallStatusDlg::ReleaseWorkerSlot(const CString&, int threadNumber)
{
    if (m_pSheet)
        m_pSheet->ReleaseWorkerSlot(threadNumber);
}

CInstallStatusDlg* CInstallStatusDlg::GetActive()
{
    return g_pStatusDlg.load();
}

void CInstallStatusDlg::RegisterAsStatusDialog()
{
    CInstallWizardSheet::SetStatusDialogRunner(
        [](CInstallWizardSheet& sheet)
        {
            CInstallStatusDlg dialog(&sheet);
            dialog.DoModal();
        });
}

void CInstallStatusDlg::SetJobLogViewer(JobLogViewer viewer)
{
    JobLogHook().Set(std::move(viewer));
}

void CInstallStatusDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(kListId), m_list);
}

BOOL CInstallStatusDlg::OnInitDialog()
{
    // The base binds the list, adds the message line and runs DoInit.
    CVantrelDlg::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    Layout(client.Width(), client.Height());
    UpdateButtons();
    return TRUE;
}

BOOL CInstallStatusDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    m_images.Create(16, 16, 0, 3, 0);
    m_images.Add(StateIcon(QColor(230, 180, 40)));
    m_images.Add(StateIcon(QColor(40, 160, 60)));
    m_images.Add(StateIcon(QColor(200, 40, 40)));
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    for (const char* heading : {"System name", "Version", "Component", "Status", "Job"})
        m_list.InsertColumn(m_list.GetColumnCount(), heading);
    FitColumns();
    m_view.SetBusy(TRUE);
    if (!StartRunThread(false))
    {
        SetError(kNoThread, 0);
        return FALSE;
    }
    return TRUE;
}

bool CInstallStatusDlg::StartRunThread(bool reinstall)
{
    if (!m_pSheet)
        return false;
    // The thread's argument: the sheet and the reinstall flag, in a record the thread frees.
    auto* start = new std::pair<CInstallWizardSheet*, bool>(m_pSheet, reinstall);
    HANDLE thread = StartAutoDeleteThread(RunThreadProc, start);
    if (!thread)
    {
        delete start;
        return false;
    }
    CloseHandle(thread);
    return true;
}

UINT CInstallStatusDlg::RunThreadProc(LPVOID parameter)
{
    std::unique_ptr<std::pair<CInstallWizardSheet*, bool>> start(
        static_cast<std::pair<CInstallWizardSheet*, bool>*>(parameter));
    CInstallWizardSheet* sheet = start->first;
    const HWND handle = sheet->GetSafeHwnd();
    sheet->RunInstall(start->second ? TRUE : FALSE);
    ::PostMessage(handle, WM_INSTALLER_RUN_FINISHED, 0, 0);
    return 0;
}

void CInstallStatusDlg::OnUIThread(const std::function<void()>& action)
{
    if (IsUIThread())
    {
        if (::IsWindow(m_list.GetSafeHwnd()))
            action();
        return;
    }
    const HWND handle = GetSafeHwnd();
    if (::IsWindow(handle))
        ::SendMessage(handle, WM_INSTALLER_STATUS_CALL, 0, reinterpret_cast<LPARAM>(&action));
}

LRESULT CInstallStatusDlg::OnCallOnUIThread(WPARAM, LPARAM lParam)
{
    const auto* action = reinterpret_cast<const std::function<void()>*>(lParam);
    if (action && ::IsWindow(m_list.GetSafeHwnd()))
        (*action)();
    return 0;
}

void CInstallStatusDlg::FitColumns()
{
    for (int column = 0; column < m_list.GetColumnCount(); ++column)
        m_list.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
    m_list.SetColumnWidth(3, 500);
    m_list.SetColumnWidth(4, 200);
}

int CInstallStatusDlg::FindRowHere(const CString& system, const CString& release, const CString& component)
{
    const CString name = NormalizeComponentName(component);
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (m_list.GetItemText(row, 0) == system && m_list.GetItemText(row, 1) == release &&
            m_list.GetItemText(row, 2) == name)
            return row;
    return -1;
}

void CInstallStatusDlg::AddRow(const CString& system, const CString& release, const CString& component)
{
    OnUIThread(
        [&]
        {
            const int row = m_list.InsertItem(m_list.GetItemCount(), system.GetString(), Waiting);
            m_list.SetItemData(row, Waiting);
            m_list.SetItemText(row, 1, release.GetString());
            m_list.SetItemText(row, 2, NormalizeComponentName(component).GetString());
            FitColumns();
        });
}

int CInstallStatusDlg::FindRow(const CString& system, const CString& release, const CString& component)
{
    int row = -1;
    OnUIThread([&] { row = FindRowHere(system, release, component); });
    return row;
}

void CInstallStatusDlg::UpdateRow(const CString& system, const CString& release, const CString& component,
                                  const CString& text, int state)
{
    OnUIThread(
        [&]
        {
            const int row = FindRowHere(system, release, component);
            if (row < 0)
                return;
            m_list.SetItemText(row, 3, text.GetString());
            m_list.SetItemData(row, static_cast<DWORD_PTR>(state));
            m_list.SetItemImage(row, state);
        });
}

void CInstallStatusDlg::SetRowJob(const CString& system, const CString& release, const CString& component,
                                  const CString& job)
{
    OnUIThread(
        [&]
        {
            const int row = FindRowHere(system, release, component);
            if (row >= 0)
                m_list.SetItemText(row, 4, job.GetString());
        });
}

void CInstallStatusDlg::SetRowRelease(const CString& system, const CString& release, const CString& component,
                                      const CString& newRelease)
{
    OnUIThread(
        [&]
        {
            const int row = FindRowHere(system, release, component);
            if (row >= 0)
                m_list.SetItemText(row, 1, newRelease.GetString());
            FitColumns();
        });
}

CString CInstallStatusDlg::GetRowStatus(const CString& system, const CString& release, const CString& component)
{
    CString text;
    OnUIThread(
        [&]
        {
            const int row = FindRowHere(system, release, component);
            if (row >= 0)
                text = m_list.GetItemText(row, 3);
        });
    return text;
}

int CInstallStatusDlg::GetRowCount()
{
    int count = 0;
    OnUIThread([&] { count = m_list.GetItemCount(); });
    return count;
}

CString CInstallStatusDlg::GetRowText(int row, int column)
{
    CString text;
    OnUIThread([&] { text = m_list.GetItemText(row, column); });
    return text;
}

int CInstallStatusDlg::GetRowState(int row)
{
    int state = Waiting;
    OnUIThread([&] { state = static_cast<int>(m_list.GetItemData(row)); });
    return state;
}

void CInstallStatusDlg::SetRowState(int row, int state)
{
    OnUIThread(
        [&]
        {
            m_list.SetItemData(row, static_cast<DWORD_PTR>(state));
            m_list.SetItemImage(row, state);
        });
}

bool CInstallStatusDlg::IsRowSelected(int row)
{
    bool selected = false;
    OnUIThread([&] { selected = (m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0; });
    return selected;
}

void CInstallStatusDlg::UpdateButtons()
{
    OnUIThread(
        [&]
        {
            const int count = static_cast<int>(m_list.GetSelectedCount());
            const int first = m_list.GetNextItem(-1, LVNI_SELECTED);
            const bool running = m_pSheet && m_pSheet->IsRunInProgress();
            const auto enable = [&](UINT id, bool on)
            {
                if (CWnd* button = GetDlgItem(static_cast<int>(id)))
                    button->EnableWindow(on ? TRUE : FALSE);
            };
            enable(kSetupLogId, count == 1 && static_cast<int>(m_list.GetItemData(first)) != Waiting);
            enable(kJobLogId, count == 1 && !m_list.GetItemText(first, 4).IsEmpty());
            enable(kReinstallId, count >= 1 && !running && !CInstallWizardSheet::IsAbortRequested());
            if (CWnd* button = GetDlgItem(static_cast<int>(kAbortId)))
                button->SetWindowText(running ? "Abort" : "Exit");
            if (!running)
                SetError(CString(), 1);
        });
}

void CInstallStatusDlg::EndRun()
{
    OnUIThread([&] { m_view.SetBusy(FALSE); });
    UpdateButtons();
}

void CInstallStatusDlg::ShowFromAnyThread(bool show)
{
    OnUIThread(
        [&]
        {
            ShowWindow(show ? SW_SHOW : SW_HIDE);
            if (show)
                BringWindowToTop();
        });
}

void CInstallStatusDlg::OnItemChanged(NMHDR*, LRESULT* result)
{
    UpdateButtons();
    if (result)
        *result = 0;
}

void CInstallStatusDlg::OnAbortOrExit()
{
    if ((m_pSheet && m_pSheet->IsRunInProgress()) || m_view.IsBusy())
    {
        const HWND handle = GetSafeHwnd();
        m_view.SetBusy(TRUE);
        SetError("Canceling installation...", 1);
        if (m_pSheet)
            m_pSheet->RequestAbort();
        if (IsUIThread() && ::IsWindow(handle))
            m_view.SetBusy(FALSE);
        return;
    }
    CVantrelDlg::OnOK();
    if (!m_pSheet)
        return;
    // Leaving the status dialog ends the installer: the wizard and its host dialog go too.
    if (::IsWindow(m_pSheet->GetSafeHwnd()))
        m_pSheet->EndDialog(0);
    if (auto* host = dynamic_cast<CVantrelDlg*>(m_pSheet->GetHostDialog()))
        host->OnCancel();
}

void CInstallStatusDlg::OnReinstallSelected()
{
    if (!::IsWindow(GetSafeHwnd()) || m_view.IsBusy())
        return;
    m_view.SetBusy(TRUE);
    if (!StartRunThread(true))
        SetError(kNoThread, 0);
}

void CInstallStatusDlg::OnDisplayJobLog()
{
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    CString system = m_list.GetItemText(row, 0);
    const int paren = system.Find('(');
    if (paren >= 0)
        system = system.Left(paren);
    system.TrimRight();
    const CString job = m_list.GetItemText(row, 4);
    m_strSystemName = system;
    CVantrelRPC* session = m_pSheet && !system.IsEmpty() ? m_pSheet->GetRPCConnection(system) : nullptr;
    const auto registered = JobLogHook().Get();
    const JobLogViewer viewer =
        registered ? JobLogViewer(registered)
                   : [](CVantrelRPC* on, const CString& name, const CString& user, const CString& number, CString& text)
    { return DisplayJobLogOfJob(on, text, name, user, number, CString(), TRUE) != FALSE; };
    if (!session || job.GetLength() != 26)
    {
        SetError(kNoJobLog, 0);
        return;
    }
    CString name;
    CString user;
    CString number;
    SplitQualifiedJob(job, name, user, number);
    CString message;
    if (!viewer(session, name, user, number, message))
        SetError(message, 0);
}

void CInstallStatusDlg::OnDisplaySetupLog()
{
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    CString system = m_list.GetItemText(row, 0);
    const int comment = system.Find(" (");
    if (comment >= 0)
        system = system.Left(comment);
    const CString code = GetComponentCodeFromName(m_list.GetItemText(row, 2));
    const CString folder = MapInstallerPath(m_pSettings ? m_pSettings->m_strLogDir : CString());
    // The desktop's opener shows the log; a missing file is its to report.
    OpenURLOrFile(this, folder + "/setup" + system + "_" + code + ".log");
}

void CInstallStatusDlg::OnSysCommand(UINT id, LPARAM lParam)
{
    ClearMessageBar();
    CMenu::CloseActivePopupMenu();
    StatusLog("OnSysCommand", LOG_DEBUG, __LINE__, "CInstallStatusDlg::OnSysCommand");
    if ((id & 0xFFF0) != SC_CLOSE)
    {
        CDialogEx::OnSysCommand(id, lParam);
        return;
    }
    if (m_bStatementRunning || m_view.IsBusy() || (m_pSheet && m_pSheet->IsRunInProgress()))
    {
        SetError(kInUse, 0);
        return;
    }
    Close(IDCANCEL, "OnSysCommand");
    if (m_pSheet)
        if (auto* host = dynamic_cast<CVantrelDlg*>(m_pSheet->GetHostDialog()))
        {
            if (::IsWindow(m_pSheet->GetSafeHwnd()))
                m_pSheet->EndDialog(0);
            host->OnCancel();
        }
}

void CInstallStatusDlg::OnSize(UINT type, int cx, int cy)
{
    CDialogEx::OnSize(type, cx, cy);
    Layout(cx, cy);
}

void CInstallStatusDlg::Layout(int cx, int cy)
{
    // The buttons keep their row; the list takes the width and the height left above the
    // message line.
    if (!::IsWindow(m_list.GetSafeHwnd()))
        return;
    CRect buttons;
    if (CWnd* last = GetDlgItem(static_cast<int>(kAbortId)))
    {
        last->GetWindowRect(buttons);
        ScreenToClient(buttons);
    }
    const int top = buttons.IsRectEmpty() ? kButtonTop + kButtonHeight : buttons.bottom + 4;
    m_list.MoveWindow(0, top, cx, std::max(0, cy - top - kMessageLineHeight));
    if (::IsWindow(m_messageLine.GetSafeHwnd()))
        m_messageLine.MoveWindow(4, cy - kMessageLineHeight + 2, std::max(0, cx - 108), kMessageLineHeight - 4);
}
