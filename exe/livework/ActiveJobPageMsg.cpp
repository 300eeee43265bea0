#include "ActiveJobPageMsg.h"

#include "ActiveJobSheet.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CodeLookups.h"
#include "Quoting.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CActiveJobPageMsg, CActiveJobPage)

namespace
{
constexpr UINT kMsgJobText = 1114;
constexpr const char* kMsgMaxFieldBytes = "4100";
} // namespace

CActiveJobPageMsg::CActiveJobPageMsg(const CString& system, const CActiveJobRecord* record)
    : CActiveJobPage(nullptr, system, record, FALSE, kTemplate)
{
    if (record)
    {
        m_strMessageQueue = record->m_strMessageQueue;
        m_strMessageQueueLibrary = record->m_strMessageQueueLibrary;
        m_strMessageId = record->m_strMessageId;
        m_strMessageTime = record->m_strMessageTime;
    }
}

CString CActiveJobPageMsg::MessageStatement(const CString& queueLibrary, const CString& queue, const CString& messageId,
                                            const CString& timestamp)
{
    CString sql = "SELECT * FROM ";
    if (queue != "QHST")
        sql += "QSYS2/MESSAGE_QUEUE_INFO WHERE MESSAGE_QUEUE_LIBRARY = " + SqlLiteral(queueLibrary) +
               " AND MESSAGE_QUEUE_NAME = " + SqlLiteral(queue) + " AND ";
    else
        sql += "TABLE(QSYS2.HISTORY_LOG_INFO()) X WHERE ";
    return sql + "MESSAGE_ID = " + SqlLiteral(messageId) + " AND MESSAGE_TIMESTAMP = " + SqlLiteral(timestamp);
}

CString CActiveJobPageMsg::DisplayText(const CString& message, CString help)
{
    for (const char* code : {"&N", "&P", "&B"})
        help.Replace(code, "\r\n");
    CString text = "Message: " + message + "\r\n";
    if (!help.IsEmpty())
        text += "Help text: " + help + "\r\n";
    return text;
}

void CActiveJobPageMsg::DoDataExchange(CDataExchange* dx)
{
    // The page shows no general-information header.
    CAppPropertyPage::DoDataExchange(dx);
    CActiveJobSheet* sheet = GetJobSheet();
    if (!sheet || !sheet->GetSafeHwnd())
        return;
    CString job = sheet->GetJobText();
    DDX_Text(dx, static_cast<int>(kMsgJobText), job);
    DDX_Text(dx, static_cast<int>(kFromUser), m_strFromUser);
    DDX_Text(dx, static_cast<int>(kFromProgram), m_strFromProgram);
    DDX_Text(dx, static_cast<int>(kMessageId), m_strMessageId);
    DDX_Text(dx, static_cast<int>(kMessageTime), m_strMessageTime);
    DDX_Text(dx, static_cast<int>(kDisplayText), m_strDisplayText);
}

void CActiveJobPageMsg::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    double row = m_dCurrentRow;
    const double fraction = m_grid.m_dRowFraction;
    struct Cell
    {
        UINT id;
        double left;
        double right;
    };
    const Cell rows[][6] = {
        {{3503, 0, 0.1}, {kMsgJobText, 0.1, 0.45}, {3505, 0.46, 0.56}, {kFromUser, 0.56, 0.8}, {1767, 0.85, 1}, {}},
        {{7263, 0, 0.1},
         {kMessageId, 0.1, 0.25},
         {3506, 0.26, 0.36},
         {kFromProgram, 0.36, 0.6},
         {2235, 0.61, 0.71},
         {kMessageTime, 0.71, 1}},
        {{1770, 0, 1}, {}, {}, {}, {}, {}},
    };
    for (const auto& line : rows)
    {
        for (const Cell& cell : line)
            if (cell.id && GetDlgItem(static_cast<int>(cell.id)))
                PlaceControl(cell.id, cell.left, row * fraction, cell.right, (row + 1) * fraction, bFirstPass, row);
        row += 1;
    }
    if (GetDlgItem(static_cast<int>(kDisplayText)))
        PlaceControl(kDisplayText, 0, row * fraction, 1, 1, bFirstPass, row);
    m_dCurrentRow = row + 1;
}

BOOL CActiveJobPageMsg::Refresh()
{
    return GetJobSheet() && CActiveJobPage::Refresh();
}

BOOL CActiveJobPageMsg::DoInit()
{
    CBusyGuard<CAppPropertyPage> busy(this, TRUE);
    CWaitCursorOnUIThread wait(this);
    LookupRows rows;
    LookupFetchSettings fetch;
    fetch.maxFieldBytes = kMsgMaxFieldBytes;
    const CString sql = MessageStatement(m_strMessageQueueLibrary, m_strMessageQueue, m_strMessageId, m_strMessageTime);
    if (RunLookupQueryOnDataManager(m_strSystemName, sql, {}, 1, this, rows, fetch) && !rows.rows.empty())
    {
        m_strFromUser = rows.Value(0, "FROM_USER");
        m_strFromProgram = rows.Value(0, "FROM_PROGRAM");
        m_strMessageText = rows.Value(0, "MESSAGE_TEXT");
        m_strHelpText = rows.Value(0, "MESSAGE_SECOND_LEVEL_TEXT");
        m_strDisplayText = DisplayText(m_strMessageText, m_strHelpText);
    }
    DoInitEnd();
    UpdateData(FALSE);
    return TRUE;
}
