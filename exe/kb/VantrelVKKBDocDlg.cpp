#include "VantrelVKKBDocDlg.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "CodeLookups.h"
#include "ComponentTypes.h"
#include "HostApiWrappers.h"
#include "KBCaches.h"
#include "KnowledgeBaseLink.h"
#include "MessageMap.h"
#include "Quoting.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVantrelVKKBDocDlg, CVantrelKBDocDlg)

BEGIN_MESSAGE_MAP(CVantrelVKKBDocDlg, CVantrelKBDocDlg)
ON_CBN_SELCHANGE(CVantrelHTMLDlg::kFolderCombo, OnFolderChange)
ON_CBN_EDITCHANGE(CVantrelHTMLDlg::kFolderCombo, OnFolderChange)
ON_BN_CLICKED(9, OnNotImplemented)
ON_BN_CLICKED(13, OnNotImplemented)
END_MESSAGE_MAP()

namespace
{

struct ContextControl
{
    int field;
    UINT control;
};
constexpr ContextControl kContextControls[] = {{12, 4177}, {14, 4176}, {15, 2488}, {16, 2486},
                                               {20, 4075}, {21, 1787}, {22, 4074}};
constexpr UINT kCollectionGroup[] = {13, 7247, 4177, 2487, 4176, 3172, 2486, 7246, 2488};
constexpr UINT kSituationControls[] = {13,   1772, 4075, 1774, 3406, 4074, 7023, 1914, 1787,
                                       7228, 7229, 7230, 7231, 7232, 7233, 6,    7};

// A number the user typed, as the statement takes it: its digits' value, 0 when none.
CString IntegerText(const CString& text)
{
    bool ok = false;
    const long long value = text.Q().trimmed().toLongLong(&ok);
    return CString(QString::number(ok ? value : 0));
}

bool Positive(const CString& text)
{
    bool ok = false;
    return text.Q().trimmed().toLongLong(&ok) > 0 && ok;
}
} // namespace

CVantrelVKKBDocDlg::CVantrelVKKBDocDlg(const CKBDocInfo* info, int mode, CWnd* parent)
    : CVantrelKBDocDlg(info, mode, parent, kTemplate, "New")
{
    // The collection's library described as the host has it, above the caller's description.
    if (!m_info.GetField(14).IsEmpty())
        if (CVantrelRPC* session = GetRPCConnection())
        {
            CString description;
            RetrieveLibraryDescription(session, m_info.GetField(14), description);
            m_info.SetField(15, description);
            if (!description.IsEmpty())
                m_strGeneralDescription = description + "\r\n" + m_strGeneralDescription;
        }
    if (m_strFolder.IsEmpty())
        m_strFolder = GetComponentName(m_info.GetNumber(0));
    m_info.SetField(2, m_strFolder);
    m_strInfo = "This interface allows you to save the current information to the Knowledge Base on system " +
                m_strSystemName + " (the default system in your Halvos Connections.)  " +
                "Selecting some folders like 'VK Situations' provides additional options.";
}

void CVantrelVKKBDocDlg::Install()
{
    RegisterKBDocumentOpener(
        [](CWnd* owner, const CKBDocInfo& info, int mode)
        {
            ShowKBDialogOnItsOwn(new CVantrelVKKBDocDlg(&info, mode, owner));
        });
}

void CVantrelVKKBDocDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelKBDocDlg::DoDataExchange(pDX);
    if (GetDlgItem(kInfoEdit))
        DDX_Text(pDX, kInfoEdit, m_strInfo);
    for (const ContextControl& entry : kContextControls)
    {
        if (!GetDlgItem(static_cast<int>(entry.control)))
            continue;
        CString value = m_info.GetField(entry.field);
        DDX_Text(pDX, static_cast<int>(entry.control), value);
        m_info.SetField(entry.field, value);
    }
}

BOOL CVantrelVKKBDocDlg::OnInitDialog()
{
    SetSmallIcon(kSmallIcon);
    if (m_iMode == kModeExisting)
    {
        LookupRows rows;
        if (RunLookupQuery(m_strSystemName,
                           "SELECT A.*, TYPE FROM QUSRSYS/QAZKMKBVK A INNER JOIN QUSRSYS/QAZKMKB1 B ON A.DOCID = "
                           "B.DOCID WHERE A.DOCID = " +
                               SqlLiteral(m_strDocumentId),
                           {}, 1, this, rows) &&
            !rows.rows.empty())
        {
            m_strFolder = rows.Value(0, "TYPE");
            m_info.SetField(2, m_strFolder);
            for (const auto& [field, column] : {std::pair{15, "LIBDESC"}, {12, "SYS"}, {14, "LIB"}, {16, "COL"},
                                                 {18, "TASKCOUNT"}, {19, "INTERVAL"}, {20, "PROCS"}, {21, "JOB"},
                                                 {22, "BLOCKENUM"}, {23, "BLOCKBCKT"}})
            {
                CString value = rows.Value(0, column);
                value.Trim();
                m_info.SetField(field, value);
            }
        }
    }
    if (!CVantrelKBDocDlg::OnInitDialog())
        return FALSE;
    if (m_info.GetField(16).IsEmpty())
        for (const UINT id : kCollectionGroup)
            if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                control->ShowWindow(SW_HIDE);
    UpdateData(FALSE);
    ApplyFolderRule();
    if (m_iMode == kModeNew)
        PasteClipboardAsDocument();
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelVKKBDocDlg::OnFolderChange()
{
    UpdateData(TRUE);
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(kFolderCombo)))
    {
        const int selected = combo->GetCurSel();
        if (selected >= 0)
            combo->GetLBText(selected, m_strFolder);
    }
    ApplyFolderRule();
}

void CVantrelVKKBDocDlg::ApplyFolderRule()
{
    m_bSituationsFolder = m_strFolder == CKBCaches::kSituationsFolder ? TRUE : FALSE;
    m_bCallStacksFolder = m_strFolder == CKBCaches::kCallStacksFolder ? TRUE : FALSE;
    for (const UINT id : kSituationControls)
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(m_bSituationsFolder ? SW_SHOW : SW_HIDE);
}

void CVantrelVKKBDocDlg::OnNotImplemented()
{
    MsgBox(this, kNotImplemented, MB_OK | MB_ICONINFORMATION, kCaption);
}

CString CVantrelVKKBDocDlg::ContextStatement() const
{
    const CString& tasks = m_info.GetField(18);
    const CString& interval = m_info.GetField(19);
    const CString& block = m_info.GetField(22);
    if (m_iMode == kModeExisting)
    {
        CString sql = "UPDATE QUSRSYS/QAZKMKBVK SET LIBDESC = " + SqlLiteral(m_info.GetField(15)) +
                      ", SYS = " + SqlLiteral(m_info.GetField(12)) + ", LIB = " + SqlLiteral(m_info.GetField(14)) +
                      ", COL = " + SqlLiteral(m_info.GetField(16));
        if (Positive(tasks))
            sql += ", TASKCOUNT = " + IntegerText(tasks);
        if (Positive(interval))
            sql += ", INTERVAL = " + IntegerText(interval);
        sql += ", PROCS = " + SqlLiteral(m_info.GetField(20)) + ", JOB = " + SqlLiteral(m_info.GetField(21));
        if (Positive(block))
            sql += ", BLOCKENUM = " + IntegerText(block);
        return sql + " WHERE DOCID = " + SqlLiteral(m_strDocumentId);
    }
    return "INSERT INTO QUSRSYS/QAZKMKBVK (DOCID, LIBDESC, SYS, LIB, COL, TASKCOUNT, INTERVAL, PROCS, JOB, "
           "BLOCKENUM) VALUES(" +
           SqlLiteral(m_strDocumentId) + ", " + SqlLiteral(m_info.GetField(15)) + ", " +
           SqlLiteral(m_info.GetField(12)) + ", " + SqlLiteral(m_info.GetField(14)) + ", " +
           SqlLiteral(m_info.GetField(16)) + ", " + IntegerText(tasks) + ", " + IntegerText(interval) + ", " +
           SqlLiteral(m_info.GetField(20)) + ", " + SqlLiteral(m_info.GetField(21)) + ", " + IntegerText(block) + ")";
}

BOOL CVantrelVKKBDocDlg::Save(BOOL forMail)
{
    m_iComponentFlags[2] = 1;
    if (!CVantrelKBDocDlg::Save(forMail))
        return FALSE;
    if (m_info.GetField(16).IsEmpty())
        return TRUE;
    CString error;
    if (!RunStatement(ContextStatement(), error))
    {
        MsgBox(this, kContextFailed + error, MB_OK | MB_ICONERROR, kCaption);
        return FALSE;
    }
    return TRUE;
}
