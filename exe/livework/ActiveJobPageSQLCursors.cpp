#include "ActiveJobPageSQLCursors.h"

#include "ActiveJobPageIds.h"
#include "ActiveJobPageRows.h"
#include "CDataExchange.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"

IMPLEMENT_DYNAMIC(CActiveJobPageSQLCursors, CActiveJobPage)

namespace
{
constexpr int kSqlReceiverLength = 100000;
constexpr int kSqlHeader = 84;
// The short names end at 66; the long cursor name's length is the entry's last field.
constexpr int kCursorEntryMinimum = 84;

// The text at the offset and length the two fields give, when it lies within the bytes.
CString VariableText(const BYTE* text, const BYTE* raw, int size, int offsetAt, int lengthAt)
{
    const long long offset = ReadBinary4Signed(raw, offsetAt);
    const long long length = ReadBinary4Signed(raw, lengthAt);
    if (offset <= 0 || length <= 0 || offset + length > size)
        return CString();
    return length > 1000 ? ReadLongFixedText(text, static_cast<int>(offset), static_cast<int>(length))
                         : ReadFixedText(text, static_cast<int>(offset), static_cast<int>(length));
}
} // namespace

CActiveJobPageSQLCursors::CActiveJobPageSQLCursors(const CString& system, const CActiveJobRecord* record)
    : CActiveJobPage(nullptr, system, record, FALSE, kTemplate)
{
}

std::vector<CSQLCursorRow> CActiveJobPageSQLCursors::DecodeCursors(const BYTE* text, const BYTE* raw, int size)
{
    std::vector<CSQLCursorRow> rows;
    if (!text || !raw || size < kSqlHeader)
        return rows;
    const CString statement = VariableText(text, raw, size, 76, 80);
    const long long first = ReadBinary4Signed(raw, 64);
    const long long length = ReadBinary4Signed(raw, 68);
    const long long count = ReadBinary4Signed(raw, 72);
    // All or none: the entries are read only when every one lies within the bytes returned.
    if (count <= 0 || first < kSqlHeader || length < kCursorEntryMinimum || first + count * length > size)
        return rows;
    for (long long i = 0; i < count; ++i)
    {
        const int entry = static_cast<int>(first + i * length);
        CSQLCursorRow row;
        row[0] = statement;
        row[1] = ReadFixedText(text, entry + 30, 18);
        if (row[1].IsEmpty())
            row[1] = VariableText(text, raw, size, entry + 76, entry + 80);
        row[2] = ReadFixedText(text, entry + 48, 18);
        if (row[2].IsEmpty())
            row[2] = VariableText(text, raw, size, entry + 68, entry + 72);
        row[3] = ReadFixedText(text, entry, 10);
        row[4] = ReadFixedText(text, entry + 10, 10);
        row[5] = ReadFixedText(text, entry + 20, 10);
        rows.push_back(row);
    }
    return rows;
}

UINT CActiveJobPageSQLCursors::WorkerProc(LPVOID parameter)
{
    return RunWorker<CSQLCursorRow>(parameter, "CActiveJobPageSQLCursors::WorkerProc",
                                    [](const CActiveJobWorkerParams& params)
                                    {
                                        BYTE* text = nullptr;
                                        BYTE* raw = nullptr;
                                        if (!RetrieveJobInformation_QUSRJOBI(params.m_pConnection,
                                                                             params.m_strQualifiedJob, "JOBI0900",
                                                                             kSqlReceiverLength, &text, &raw, TRUE) ||
                                            !text || !raw)
                                            return std::vector<CSQLCursorRow>();
                                        return DecodeCursors(text, raw,
                                                             std::min(ReadBinary4(raw, 0), kSqlReceiverLength));
                                    });
}

BOOL CActiveJobPageSQLCursors::OnInitDialog()
{
    return InitDialogWithList(m_list, {{"SQL cursor name", LVCFMT_LEFT},
                                       {"SQL statement name", LVCFMT_LEFT},
                                       {"Object name", LVCFMT_LEFT},
                                       {"Object library", LVCFMT_LEFT},
                                       {"Object type", LVCFMT_LEFT}});
}

void CActiveJobPageSQLCursors::DoDataExchange(CDataExchange* dx)
{
    CActiveJobPage::DoDataExchange(dx);
    if (GetDlgItem(kStatementText))
        DDX_Text(dx, static_cast<int>(kStatementText), m_strStatement);
}

LRESULT CActiveJobPageSQLCursors::OnDataReady(WPARAM wParam, LPARAM lParam)
{
    const LRESULT shown = ShowPayloadRows<CSQLCursorRow>(wParam, lParam, m_list, "CActiveJobPageSQLCursors::OnDataReady",
                                                         [this](const CSQLCursorRow& row)
                                                         {
                                                             // The text box shows the last row's statement.
                                                             m_strStatement = row[0];
                                                             return std::vector<CString>(row.begin() + 1, row.end());
                                                         });
    if (shown == 0)
        UpdateData(FALSE);
    return shown;
}

void CActiveJobPageSQLCursors::InitResizeLayout(BOOL bFirstPass)
{
    CActiveJobPage::InitResizeLayout(bFirstPass);
    PlaceInRows(ActiveJobIds::kList, 0, 0.4, m_dCurrentRow, m_grid.m_dRows, bFirstPass);
    PlaceInRows(kStatementText, 0.4, 1, m_dCurrentRow, m_grid.m_dRows, bFirstPass);
}
