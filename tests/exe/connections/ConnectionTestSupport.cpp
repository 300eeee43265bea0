#include "ConnectionTestSupport.h"

#include "CCreateContext.h"
#include "ClientAccessInstall.h"
#include "CoreMessages.h"
#include "ListRowMouse.h"
#include "MessageRouting.h"
#include "ResourceLibrary.h"
#include "SystemCache.h"
#include "VantrelConnectionListView.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>

#include <memory>

int ConnectionTestAppWnd::ShowMessageBox(HWND, const CString& text, UINT, const CString&, int, int, BOOL)
{
    m_vecQuestions.push_back(text.ToStdString());
    return m_nAnswer;
}

int ConnectionTestAppWnd::SetError(const CString& text, int, int, UINT, BOOL, BOOL)
{
    m_vecMessages.push_back(text.ToStdString());
    return 0;
}

LRESULT ConnectionTestAppWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_VANTREL_MESSAGE_BAR_TEXT)
    {
        std::unique_ptr<CMessageBarText> record(reinterpret_cast<CMessageBarText*>(lParam));
        if (record)
            m_vecMessages.push_back(record->m_strText.ToStdString());
        return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

BOOL ConnectionTestAppWnd::SelectCurrentSystem(const CString& system)
{
    m_vecSelected.push_back(system.ToStdString());
    return TRUE;
}

BOOL ConnectionTestAppWnd::OpenConnectionDlg(const CString& system)
{
    m_vecOpened.push_back(system.ToStdString());
    return TRUE;
}

ConnectionInfoPtr ConnectionTestAppWnd::GetConnectionInfo(const CString& system)
{
    CString key = system;
    key.MakeLower();
    ConnectionInfoPtr& info = m_mapInfo[key];
    if (!info)
        info = std::make_shared<ConnectionInfo>();
    return info;
}

BOOL ConnectionTestAppWnd::CreateNewConnection(SignonParms* parms)
{
    return m_signOn ? m_signOn(parms) : FALSE;
}

BOOL ConnectionTestAppWnd::IsConnectionAvailable(HWND, HWND, CString system, CString& userId, CString& password, BOOL,
                                                 BOOL, int)
{
    if (!m_signOn)
        return FALSE;
    // The record keeps the signed-on system object: one sign-on per system.
    const ConnectionInfoPtr record = GetConnectionInfo(system);
    if (!record->m_hSystem)
    {
        SignonParms parms;
        parms.m_strSystem = system;
        if (!m_signOn(&parms))
            return FALSE;
        record->m_hSystem = parms.m_hSystem;
        if (record->m_strUserID.IsEmpty())
            record->m_strUserID = parms.m_strUserID;
        record->m_strPassword = parms.m_strPassword;
    }
    userId = record->m_strUserID;
    password = record->m_strPassword;
    return TRUE;
}

void ConnectionViewTest::SetUpTestSuite()
{
    QString error;
    ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
        << error.toStdString();
    InstallMessageRouting();
}

void ConnectionViewTest::SetUp()
{
    CoreTest::SetUp();
    CSystemCache::Cleanup();
    ASSERT_TRUE(RegisterClientAccessInstall("/opt/ferrolink/"));
    ASSERT_TRUE(
        m_app.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1000, 700), nullptr, 0));
    RegisterAppWnd(&m_app);
    SetConnectionListHost(&m_app);
}

void ConnectionViewTest::TearDown()
{
    QCoreApplication::processEvents();
    if (m_pPane && m_pPane->GetSafeHwnd())
        m_pPane->DestroyWindow();
    delete m_pPane;
    m_pPane = nullptr;
    m_pList = nullptr;
    SetConnectionListHost(nullptr);
    UnregisterAppWnd(&m_app);
    if (m_app.GetSafeHwnd())
        m_app.DestroyWindow();
    CSystemCache::Cleanup();
    CoreTest::TearDown();
}

std::string ConnectionViewTest::SystemKey(const char* name)
{
    return FerrolinkSystemKey(FerrolinkActiveEnvironment(), name) + "\\Communication";
}

void ConnectionViewTest::AddSystem(const char* name, DWORD level, const std::map<std::string, std::string>& texts,
                                   const std::map<std::string, DWORD>& numbers)
{
    const std::string key = SystemKey(name);
    WriteRegDword(key.c_str(), "Version Release Level", level);
    for (const auto& [value, text] : texts)
        WriteRegText(key.c_str(), value.c_str(), text.c_str());
    for (const auto& [value, number] : numbers)
        WriteRegDword(key.c_str(), value.c_str(), number);
}

void ConnectionViewTest::CreateList()
{
    m_pPane = new CFrameWnd;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CVantrelConnectionListView);
    ASSERT_TRUE(m_pPane->CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 600),
                                  &m_app, 0, &context));
    m_pList = dynamic_cast<CVantrelConnectionListView*>(m_pPane->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_TRUE(m_pList);
    m_pPane->InitialUpdateFrame(nullptr, TRUE);
    QCoreApplication::processEvents();
}

std::string ConnectionViewTest::Cell(int row, int column)
{
    return m_pList->GetListCtrl().GetItemText(row, column).ToStdString();
}

ListCtrlView* ConnectionViewTest::Table()
{
    return ListRowMouse::Table(m_pList->GetListCtrl());
}

QPoint ConnectionViewTest::RowCenter(int row)
{
    return ListRowMouse::RowCenter(m_pList->GetListCtrl(), row);
}

void ConnectionViewTest::ClickRow(int row, Qt::KeyboardModifiers modifiers)
{
    ListRowMouse::ClickRow(m_pList->GetListCtrl(), row, modifiers);
}

void ConnectionViewTest::ChooseOnRow(int row, UINT command)
{
    ListRowMouse::ChooseOnRow(m_pList->GetListCtrl(), row, command);
}
