#include "VantrelShowDfnPage.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "PexDfnData.h"
#include "QXStrWizData.h"
#include "ShowDfnIds.h"
#include "ShowDfnRules.h"
#include "TextHelpers.h"
#include "VKWizV6Data.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelWizPage.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVantrelShowDfnPage, CAppPropertyPage)

namespace
{
CString TrimmedUpper(CString text)
{
    return TrimUpper(text);
}
} // namespace

CVantrelShowDfnPage::CVantrelShowDfnPage(const CString& system, int componentType, const CString& definition,
                                         CWnd* parent)
    : CAppPropertyPage(nullptr, IDD_SHOW_DFN_PAGE, system, "CVantrelShowDfnPage", "Halvos"),
      m_iComponentType(componentType), m_strDefinitionName(definition)
{
    const bool live = parent && IsWindow(parent->GetSafeHwnd());
    m_bEditable = ShowDfnRules::IsEditable(componentType, TrimmedUpper(definition), live,
                                           dynamic_cast<CVantrelWizPage*>(parent) != nullptr)
                      ? TRUE
                      : FALSE;
}

CVantrelShowDfnPage::~CVantrelShowDfnPage() = default;

UINT CVantrelShowDfnPage::GetTemplateID() const
{
    return IDD_SHOW_DFN_PAGE;
}

void CVantrelShowDfnPage::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, static_cast<int>(IDC_SHOW_DFN_SUMMARY), m_strSummary);
    DDX_Text(pDX, static_cast<int>(IDC_SHOW_DFN_COMMAND), m_strCommand);
}

BOOL CVantrelShowDfnPage::OnInitDialog()
{
    m_wndSummary.SubclassDlgItem(IDC_SHOW_DFN_SUMMARY, this);
    m_wndCommand.SubclassDlgItem(IDC_SHOW_DFN_COMMAND, this);
    CAppPropertyPage::OnInitDialog();
    SetSmallIcon(IDI_SHOW_DFN_PAGE);
    return TRUE;
}

bool CVantrelShowDfnPage::ReadDefinition()
{
    switch (m_iComponentType)
    {
    case ShowDfnRules::kJobWaitType:
    {
        CVKWizV6Data data(this, m_strSystemName, CString(), CString(), TRUE);
        if (!data.LoadDefinitionByName(m_strDefinitionName))
            return false;
        data.m_strName = m_strDefinitionName;
        m_strSummary = data.GetSummary();
        m_strCommand = data.BuildCommand();
        return true;
    }
    case ShowDfnRules::kDiskType:
    {
        CQXStrWizData data(this, m_strSystemName, CString(), TRUE);
        if (!data.LoadDefinition(m_strDefinitionName))
            return false;
        m_strSummary = data.GetSummary();
        m_strCommand = data.GetCommand();
        return true;
    }
    case ShowDfnRules::kTraceType:
    {
        CPexDfnData data(this, m_strSystemName);
        if (!data.ReadDefinition(m_strSystemName, m_strDefinitionName))
            return false;
        m_strSummary = data.GetSummary();
        m_strCommand = data.GetAddCommand();
        return true;
    }
    default:
        return false;
    }
}

BOOL CVantrelShowDfnPage::DoInit()
{
    if (!GetSafeHwnd() || !GetPropertySheet())
        return FALSE;
    m_wndCommand.SetReadOnly(!m_bEditable);
    bool read = false;
    {
        CWaitCursorOnUIThread wait(this);
        TrimUpper(m_strDefinitionName);
        read = ReadDefinition();
    }
    m_strCommand.TrimRight();
    if (!read || m_strCommand.IsEmpty())
    {
        m_strCommand.Empty();
        SetError(ShowDfnRules::kNotFound, 0, 0, 0, FALSE, FALSE);
        // The page is still initialising: it cancels once that has ended.
        PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return FALSE;
    }
    m_strLoadedCommand = m_strCommand;
    UpdateData(FALSE);
    return TRUE;
}

void CVantrelShowDfnPage::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    const double rows = m_grid.m_dRows;
    // The summary takes the upper half, the label one row, the command the rest.
    const double middle = row + (rows - row) / 2;
    PlaceInRows(IDC_SHOW_DFN_SUMMARY, 0, 1, row, middle, bFirstPass);
    PlaceInRows(IDC_SHOW_DFN_LABEL, 0, 1, middle, middle + 1, bFirstPass);
    PlaceInRows(IDC_SHOW_DFN_COMMAND, 0, 1, middle + 1, rows, bFirstPass);
}

void CVantrelShowDfnPage::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    m_strCommand.Trim();
    m_strLoadedCommand.Trim();
    if (!m_bEditable || ShowDfnRules::IsUnchanged(m_strLoadedCommand, m_strCommand))
    {
        CAppPropertyPage::OnOK();
        return;
    }
    // Only this definition's own add command may replace it: anything else is never sent.
    if (!ShowDfnRules::IsAddCommandFor(m_iComponentType, m_strDefinitionName, m_strCommand))
    {
        SetError(ShowDfnRules::NotTheAddCommandText(m_iComponentType, m_strDefinitionName), 0, 0, 0, FALSE, FALSE);
        return;
    }
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
    if (!session)
    {
        SetError(ShowDfnRules::kNoConnection, 0, 0, 0, FALSE, FALSE);
        return;
    }
    VANTREL_LOG("Replacing definition " + m_strDefinitionName + ": " + m_strCommand, LOG_INFO,
                "CVantrelShowDfnPage::OnOK");
    // A definition that is already gone does not stop the change.
    session->RunCommand(m_strSystemName, ShowDfnRules::RemoveCommand(m_iComponentType, m_strDefinitionName));
    if (session->RunCommand(m_strSystemName, m_strCommand) == 0)
    {
        CAppPropertyPage::OnOK();
        return;
    }
    // The host keeps the definition as it was rather than none at all.
    session->RunCommand(m_strSystemName, m_strLoadedCommand);
    SetError(ShowDfnRules::kAddFailed, 0, 0, 0, FALSE, FALSE);
}
