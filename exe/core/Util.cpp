#include "Util.h"

#include "AppWndLink.h"
#include "ComponentTypes.h"
#include "CoreMessages.h"
#include "TextHelpers.h"
#include "VantrelPaths.h"
#include "WindowRouting.h"

#include <QtCore/QFile>

namespace
{
// Where a text for the window goes: its own error line or its frame's message bar.
IErrorLine* RouteTarget(IVantrelWindow* window)
{
    switch (window->GetWindowKind())
    {
    case WindowKind::Dialog:
    case WindowKind::Pane:
    case WindowKind::WizardPage:
    case WindowKind::PropertyPage:
    case WindowKind::MainFrame:
    case WindowKind::PropertySheet:
    case WindowKind::WizardSheet:
        return window->GetErrorLine();
    case WindowKind::TreeView:
    case WindowKind::VirtualListView:
    case WindowKind::TreeListView:
    case WindowKind::GraphView:
    {
        CMainFrameLink* frame = window->GetOwnerFrame();
        return frame ? frame->GetErrorLine() : nullptr;
    }
    case WindowKind::VirtualListCtrl:
    {
        IVantrelWindow* parent = window->GetParentWindow();
        if (!parent)
            return nullptr;
        const WindowKind kind = parent->GetWindowKind();
        if (kind == WindowKind::Dialog || kind == WindowKind::WizardPage || kind == WindowKind::PropertyPage)
            return parent->GetErrorLine();
        return nullptr;
    }
    default:
        return nullptr;
    }
}

void HoldWindow(CUtil& util, IVantrelWindow* window)
{
    const HWND handle = window ? window->GetWindowHandle() : nullptr;
    const bool live = handle && IsWindow(handle);
    util.m_pOwnerWnd = live ? window : nullptr;
    util.m_hOwnerWnd = live ? handle : nullptr;
}
} // namespace

CUtil::CUtil(IVantrelWindow* owner) : CUtil(CString(), kDefaultComponentType, owner) {}

CUtil::CUtil(const CString& system, int componentType, IVantrelWindow* owner)
    : m_strSystemName(system), m_iComponentType(componentType)
{
    HoldWindow(*this, owner ? owner : GetAppWnd());
}

CUtil::~CUtil()
{
    m_dwSignature = kDestroyedSignature;
    if (!m_pAdHocQuery)
        return;
    IDataManagerLink* manager = m_pAdHocQuery->GetDataManager();
    IDataManagerFactory* factory = GetDataManagerFactory();
    // A manager whose worker still runs must outlive this object: it is cancelled and
    // handed to the SQL layer, which frees it once the worker has ended.
    if (manager && manager->IsRunning() && factory)
    {
        if (!manager->IsCanceling())
            manager->CancelSQL(TRUE);
        factory->ReleaseWhenIdle(std::move(m_pAdHocQuery));
    }
    m_pAdHocQuery.reset();
}

IDataManagerLink* CUtil::DataManager() const
{
    if (!IsValid() || !m_pAdHocQuery)
        return nullptr;
    return m_pAdHocQuery->GetDataManager();
}

IDataManagerLink* CUtil::GetODBCDataManager()
{
    if (!IsValid())
        return nullptr;
    if (!m_pAdHocQuery && !m_strSystemName.IsEmpty() && GetConfiguredSystemType(m_strSystemName) == "Halvos")
    {
        if (IDataManagerFactory* factory = GetDataManagerFactory())
            m_pAdHocQuery = factory->CreateAdHocQuery(m_strSystemName, m_hOwnerWnd);
    }
    IDataManagerLink* manager = DataManager();
    return manager && manager->IsValidDataManager() ? manager : nullptr;
}

CString CUtil::GetSystemType()
{
    return IsValid() ? GetConfiguredSystemType(m_strSystemName) : CString();
}

BOOL CUtil::IsSQLRunning()
{
    IDataManagerLink* manager = DataManager();
    return manager && manager->IsRunning();
}

BOOL CUtil::IsSQLCanceling()
{
    IDataManagerLink* manager = DataManager();
    return manager && manager->IsCanceling();
}

BOOL CUtil::IsSQLCanceled()
{
    IDataManagerLink* manager = DataManager();
    return manager && manager->IsCanceled();
}

BOOL CUtil::CancelSQL()
{
    IDataManagerLink* manager = DataManager();
    if (!manager || !manager->IsRunning())
        return FALSE;
    if (!manager->IsCanceling())
        manager->CancelSQL(TRUE);
    return TRUE;
}

BOOL CUtil::WriteFileText(const CString& fileName, CString text, CString& errorText)
{
    if (!IsValid())
        return FALSE;
    const CString name = MakeValidFileName(CVantrelPaths::FileNamePart(fileName));
    const CString folder = CVantrelPaths::FolderPart(fileName);
    const CString path = folder.IsEmpty() ? name : CVantrelPaths::JoinPath(folder, name);
    text.Replace("\r\r\n", "\n");
    text.Replace("\r\n", "\n");
    QFile file(path.Q());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        errorText = CString(file.errorString()).Left(500);
        return FALSE;
    }
    const QByteArray bytes = text.ToUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush())
    {
        errorText = CString(file.errorString()).Left(500);
        return FALSE;
    }
    file.close();
    return TRUE;
}

int CUtil::MsgBox(IVantrelWindow* window, const CString& text, UINT type, const CString& caption, int kind, int value,
                  BOOL flag)
{
    if (!IsValid())
        return IDCANCEL;
    IVantrelWindow* target = window ? window : GetValidWnd(m_pOwnerWnd, m_hOwnerWnd, FALSE);
    if (!target || !IsWindow(target->GetWindowHandle()))
        return IDCANCEL;
    IErrorLine* line = RouteTarget(target);
    if (!line)
        return IDCANCEL;
    return line->ShowMessageBox(target->GetWindowHandle(), text, type, caption, kind, value, flag);
}

BOOL CUtil::SetError(IVantrelWindow* window, const CString& text, int kind)
{
    if (!IsValid() || !window || !IsWindow(window->GetWindowHandle()))
        return FALSE;
    IErrorLine* line = RouteTarget(window);
    if (!line)
        return FALSE;
    return line->SetError(text, kind, 0, 0, TRUE, TRUE);
}

void CUtil::ClearSQLCancel()
{
    IDataManagerLink* manager = DataManager();
    if (manager && !manager->IsCanceling())
        manager->CancelSQL(FALSE);
}

void CUtil::SetCanceled(BOOL canceled)
{
    if (IDataManagerLink* manager = DataManager())
        manager->SetCanceled(canceled);
}

void CUtil::SetOwnerWindow(IVantrelWindow* window)
{
    HoldWindow(*this, window);
}

void CUtil::SetSystem(const CString& system)
{
    if (!IsValid())
        return;
    if (m_strSystemName != system)
        m_strSystemName = system;
    if (IDataManagerLink* manager = DataManager())
        manager->SetSystem(system);
}
