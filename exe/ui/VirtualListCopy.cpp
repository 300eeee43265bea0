// Copy and export of a list's rows: lines built by the shared row markup from the
// window's cells, or the whole text from the bound data manager.
#include "VirtualList.h"

#include "AnsiText.h"
#include "AppLog.h"
#include "CFileDialogEx.h"
#include "CListCtrl.h"
#include "ClipboardFormats.h"
#include "HtmlHelpers.h"
#include "ODBCDataManager.h"
#include "OwnerDataList.h"
#include "PreferenceDefaults.h"
#include "ResourceIds.h"
#include "Screen.h"
#include "TextHelpers.h"
#include "ThousandsOff.h"
#include "VantrelClipboard.h"
#include "VantrelPreferences.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtWidgets/QAbstractItemView>

namespace
{
constexpr int kRtfAllRowsLimit = 200;
constexpr int kRtfSelectedRowsLimit = 250;
constexpr int kMaxFileErrorChars = 500;
constexpr const char* kStatementHeading = "SQL Statement";

BOOL CopyVisibleOnly(const CCopyOptions& options)
{
    return CVantrelPreferences::GetInt("CopyVisible", PreferenceDefaults::kCopyVisible) &&
           (options.IsHTML() || options.IsRTF());
}

CString FormatDisplayName(UINT id)
{
    CString name;
    name.LoadString(id);
    return name;
}

void WriteLine(QIODevice* file, const CString& line)
{
    if (file)
        WriteAnsiText(*file, line);
}
} // namespace

void CVirtualList::GetCopyLayout(std::vector<CRowCopyFormat::Column>& columns, int& pixelsPerInch) const
{
    columns.clear();
    pixelsPerInch = platform::Screen().LogicalDpiY();
    CListCtrl* list = GetListWindow();
    if (!list)
        return;
    for (int column = 0; column < list->GetColumnCount(); ++column)
        columns.push_back({list->GetColumnWidth(column), IsRightAlignedColumn(column) != FALSE});
}

BOOL CVirtualList::IsRightAlignedColumn(int nColumn) const
{
    CListCtrl* list = GetListWindow();
    auto* view = list ? qobject_cast<QAbstractItemView*>(list->GetWidget()) : nullptr;
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model || nColumn < 0 || nColumn >= model->columnCount())
        return FALSE;
    // The model answers the column's alignment for any of its cells.
    const QVariant alignment = model->data(model->index(0, nColumn), Qt::TextAlignmentRole);
    return alignment.isValid() && (Qt::Alignment(alignment.toInt()) & Qt::AlignRight) ? TRUE : FALSE;
}

CRowCopyFormat CVirtualList::MakeCopyFormat() const
{
    CRowCopyFormat format(m_copyOptions);
    std::vector<CRowCopyFormat::Column> columns;
    int pixelsPerInch = 96;
    GetCopyLayout(columns, pixelsPerInch);
    format.SetColumns(std::move(columns), pixelsPerInch);
    return format;
}

CString CVirtualList::GetHeadingLine(int nFirst, int nLast) const
{
    CListCtrl* list = GetListWindow();
    if (!list || !m_copyOptions.m_bHeadings)
        return CString();
    CRowCopyFormat format = MakeCopyFormat();
    // The list's heading is one line; captions on several lines are joined.
    format.m_bMultilines = FALSE;
    std::vector<CString> headings;
    for (int column = 0; column < list->GetColumnCount(); ++column)
        headings.push_back(list->GetColumnHeading(column));
    return format.BuildHeading(headings, nFirst, nLast);
}

CString CVirtualList::BuildRowLine(const std::vector<CString>& cells, int nFirst, int nLast, BOOL bSingle) const
{
    CRowCopyFormat format = MakeCopyFormat();
    format.m_bSkipEmptyRows = TRUE;
    return format.BuildRow(cells, nFirst, nLast, bSingle != FALSE);
}

CString CVirtualList::GetRowLine(int nRow, int nFirst, int nLast, BOOL bSingle) const
{
    CListCtrl* list = GetListWindow();
    if (!list)
        return CString();
    std::vector<CString> cells;
    for (int column = 0; column < list->GetColumnCount(); ++column)
        cells.push_back(list->GetItemText(nRow, column));
    // A check-box list's empty first cell shows its check.
    if (nFirst <= 0 && !cells.empty() && cells[0].IsEmpty())
    {
        if (IsRowChecked(nRow))
            cells[0] = "[x]";
        else if (IsRowUnchecked(nRow))
            cells[0] = "[  ]";
    }
    return BuildRowLine(cells, nFirst, nLast, bSingle);
}

void CVirtualList::GetAllRowsText(CString& text, QIODevice* pFile, BOOL bHeadings)
{
    text.Empty();
    CListCtrl* list = GetListWindow();
    if (!IsValid() || !list)
        return;
    CThousandsOff thousands;
    int first = -1;
    int last = -1;
    auto* owner = dynamic_cast<IOwnerDataList*>(this);
    if (CopyVisibleOnly(m_copyOptions) && owner)
    {
        first = owner->GetFirstVisibleColumn();
        last = owner->GetLastVisibleColumn();
    }
    const BOOL rtf = m_copyOptions.IsRTF();
    if (rtf)
        WriteLine(pFile, "\\par\r\n");
    if (auto* manager = dynamic_cast<CODBCDataManager*>(GetDataManager()))
    {
        manager->SetCopyOptions(&m_copyOptions);
        text = manager->GetItemText(pFile, dynamic_cast<IVantrelWindow*>(this), -1);
    }
    else
    {
        SelectAll();
        if (bHeadings)
        {
            text = GetHeadingLine(first, last);
            WriteLine(pFile, text);
        }
        const int rows = rtf ? std::min(list->GetItemCount(), kRtfAllRowsLimit) : list->GetItemCount();
        for (int row = 0; row < rows; ++row)
        {
            const CString line = GetRowLine(row, first, last, FALSE);
            WriteLine(pFile, line);
            text += line;
        }
    }
    if (rtf)
        WriteLine(pFile, "\\pard");
}

void CVirtualList::GetSelectedRowsText(CString& text, QIODevice* pFile, BOOL bHeadings, int nColumn)
{
    text.Empty();
    CListCtrl* list = GetListWindow();
    if (!list)
        return;
    int first = -1;
    int last = -1;
    auto* owner = dynamic_cast<IOwnerDataList*>(this);
    if (CopyVisibleOnly(m_copyOptions) && owner)
    {
        first = owner->GetFirstVisibleColumn();
        last = owner->GetLastVisibleColumn();
    }
    if (auto* manager = dynamic_cast<CODBCDataManager*>(GetDataManager()))
    {
        manager->SetCopyOptions(&m_copyOptions);
        text = manager->FetchRows(pFile, dynamic_cast<IVantrelWindow*>(this), -1);
        return;
    }
    std::vector<int> rows;
    GetSelectedRows(rows);
    if (rows.empty())
        return;
    CThousandsOff thousands;
    // Copied statements end with a semicolon.
    const bool statements = list->GetColumnHeading(nColumn < 0 ? 0 : nColumn) == kStatementHeading;
    if (!statements && bHeadings)
    {
        text = GetHeadingLine(first, last);
        WriteLine(pFile, text);
    }
    const size_t limit = m_copyOptions.IsRTF() ? kRtfSelectedRowsLimit : rows.size();
    for (size_t i = 0; i < rows.size() && i < limit; ++i)
    {
        CString line = GetRowLine(rows[i], first, last, FALSE);
        if (statements)
        {
            CString body = line;
            const CString end = m_copyOptions.m_strRowEnd;
            if (!end.IsEmpty() && body.Right(end.GetLength()) == end)
                body = body.Left(body.GetLength() - end.GetLength());
            if (body.GetLength() >= 2 && body.Right(1) == ",")
                line = body.Left(body.GetLength() - 1) + ";" + end;
        }
        WriteLine(pFile, line);
        text += line;
    }
}

void CVirtualList::GetRowsAsHTML(CString& text, BOOL bAllRows, BOOL bHeadings, int nColumn)
{
    CVantrelPreferences::GetOutputFormat(m_copyOptions, FormatDisplayName(IDS_FORMAT_HTML));
    if (bAllRows)
    {
        GetAllRowsText(text, nullptr, bHeadings);
        return;
    }
    // No row limit for HTML.
    GetSelectedRowsText(text, nullptr, bHeadings, nColumn);
}

void CVirtualList::GetBlockText(CString& text, QIODevice* pFile, int nFirstCol, int nFirstRow, int nLastCol,
                                int nLastRow)
{
    text.Empty();
    if (!IsValid())
        return;
    if (auto* manager = dynamic_cast<CODBCDataManager*>(GetDataManager()))
    {
        manager->SetCopyOptions(&m_copyOptions);
        manager->SetListWnd(dynamic_cast<IVantrelWindow*>(this));
        text = manager->ExportText(pFile, nFirstCol, nFirstRow, nLastCol, nLastRow);
        return;
    }
    const bool oneCell = nFirstCol == nLastCol && nFirstRow == nLastRow;
    if (!oneCell && m_copyOptions.m_bHeadings)
    {
        text = GetHeadingLine(nFirstCol, nLastCol);
        WriteLine(pFile, text);
    }
    const int limit = m_copyOptions.IsRTF() ? kRtfSelectedRowsLimit : nLastRow - nFirstRow + 1;
    for (int row = nFirstRow; row <= nLastRow && row - nFirstRow < limit; ++row)
    {
        const CString line = GetRowLine(row, nFirstCol, nLastCol, oneCell);
        WriteLine(pFile, line);
        text += line;
    }
}

void CVirtualList::GetBlockAsHTML(CString& text, int nFirstCol, int nFirstRow, int nLastCol, int nLastRow)
{
    CVantrelPreferences::GetOutputFormat(m_copyOptions, FormatDisplayName(IDS_FORMAT_HTML));
    GetBlockText(text, nullptr, nFirstCol, nFirstRow, nLastCol, nLastRow);
}

BOOL CVirtualList::WriteAllRows(QIODevice& file)
{
    CListCtrl* list = GetListWindow();
    if (!list)
        return FALSE;
    CThousandsOff thousands;
    if (auto* manager = dynamic_cast<CODBCDataManager*>(GetDataManager()))
    {
        manager->SetCopyOptions(&m_copyOptions);
        // The export writes the document's head and tail around the rows itself.
        manager->m_copyFormat.m_strHeaderPrefix.Empty();
        manager->m_copyFormat.m_strTrailer.Empty();
        manager->SetListWnd(dynamic_cast<IVantrelWindow*>(this));
        manager->ShowProgress(&file, "export");
        return TRUE;
    }
    WriteLine(&file, GetHeadingLine(-1, -1));
    for (int row = 0; row < list->GetItemCount(); ++row)
        WriteLine(&file, GetRowLine(row, -1, -1, FALSE));
    return TRUE;
}

CString CVirtualList::GetClipboardText(UINT nFormat, BOOL bSelectionOnly)
{
    CString title = "Copy ";
    CString text;
    CListCtrl* list = GetListWindow();
    if (!list)
        return text;
    // A block must lie inside the list: rows may have gone since the drag.
    const auto blockText = [&](bool html) -> bool
    {
        const bool inside = m_nBlockFirstColumn >= 0 && m_nBlockFirstRow >= 0 && m_nBlockLastColumn >= 0 &&
                            m_nBlockLastRow >= 0 && m_nBlockLastColumn < list->GetColumnCount() &&
                            m_nBlockFirstColumn < list->GetColumnCount() && m_nBlockLastRow < list->GetItemCount() &&
                            m_nBlockFirstRow < list->GetItemCount();
        CString block;
        if (inside)
        {
            if (html)
                GetBlockAsHTML(block, m_nBlockFirstColumn, m_nBlockFirstRow, m_nBlockLastColumn, m_nBlockLastRow);
            else
                GetBlockText(block, nullptr, m_nBlockFirstColumn, m_nBlockFirstRow, m_nBlockLastColumn, m_nBlockLastRow);
        }
        if (!inside || block.IsEmpty())
        {
            const CString error =
                inside ? "failed!- GetBlockSelectionAsHTML() failure" : "failed!- Unexpected block selection";
            ShowMessage(title + error, 0);
            return false;
        }
        text += block;
        return true;
    };
    if (nFormat == CF_TEXT)
    {
        const BOOL csv = CVantrelPreferences::GetInt("CopyCSV2", 0) == 1;
        title += csv ? "(CSV)" : "(TXT)";
        CVantrelPreferences::GetOutputFormat(m_copyOptions, FormatDisplayName(csv ? IDS_FORMAT_CSV : IDS_FORMAT_TSV));
        text = m_copyOptions.m_strDocumentStart;
        CString rows;
        if (bSelectionOnly && m_bBlockSelection)
        {
            if (!blockText(false))
                return CString();
            return text + m_copyOptions.m_strDocumentEnd;
        }
        if (bSelectionOnly)
            GetSelectedRowsText(rows, nullptr, TRUE, -1);
        else
            GetAllRowsText(rows, nullptr, TRUE);
        if (rows.IsEmpty())
            return CString();
        return text + rows + m_copyOptions.m_strDocumentEnd;
    }
    if (nFormat != m_copyOptions.m_nHTMLFormat)
        return CString();
    title += "(HTML)";
    CVantrelPreferences::GetOutputFormat(m_copyOptions, FormatDisplayName(IDS_FORMAT_HTML));
    const CString head = m_copyOptions.m_strDocumentStart + GetHTMLTableTag(TRUE, FALSE, TRUE, FALSE);
    text.Empty();
    CString rows;
    if (bSelectionOnly && m_bBlockSelection)
    {
        if (!blockText(true))
            return CString();
        rows = text;
    }
    else
        GetRowsAsHTML(rows, !bSelectionOnly, TRUE, -1);
    if (rows.IsEmpty())
        return CString();
    return head + rows + GetHTMLTableTag(FALSE, FALSE, TRUE, FALSE) + m_copyOptions.m_strDocumentEnd;
}

BOOL CVirtualList::CopySelection(int nFlag)
{
    CListCtrl* list = GetListWindow();
    if (!list || !IsValid() || IsListBusy())
    {
        ShowMessage("Copy selection failed! - List is busy", 0);
        return FALSE;
    }
    if (nFlag != -1)
        m_bBlockSelection = FALSE;
    const CString plain = GetClipboardText(CF_TEXT, TRUE);
    const CString html = GetClipboardText(m_copyOptions.m_nHTMLFormat, TRUE);
    if (plain.IsEmpty() && html.IsEmpty())
        return FALSE;
    return CopyToClipboardAllFormats(list->GetSafeHwnd(), plain, html, CString());
}

BOOL CVirtualList::CopyWindow()
{
    CListCtrl* list = GetListWindow();
    if (!list || !IsValid() || IsListBusy())
    {
        ShowMessage("Copy window failed! - List is busy", 0);
        return FALSE;
    }
    CThousandsOff thousands;
    const CString plain = GetClipboardText(CF_TEXT, FALSE);
    const CString html = GetClipboardText(m_copyOptions.m_nHTMLFormat, FALSE);
    if (plain.IsEmpty() && html.IsEmpty())
        return FALSE;
    return CopyToClipboardAllFormats(list->GetSafeHwnd(), plain, html, CString());
}

void CVirtualList::OnDisplayFileExportDialog(BOOL bSelectionOnly)
{
    CListCtrl* list = GetListWindow();
    if (!list)
        return;
    CString type = CVantrelPreferences::GetString("DefaultExportFileType", "CSV");
    type.MakeLower();
    const CString name = CVantrelPreferences::GetString("DefaultExportFileName", "output") + "." + type;
    const QByteArray extension = ("." + type).ToUtf8();
    const QByteArray fileName = name.ToUtf8();
    CFileDialogEx dialog(FALSE, extension.constData(), fileName.constData(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         "CSV Files (*.csv)|*.csv|Tab Separated Files (*.tsv)|*.tsv|HTML Files (*.html)|*.html||",
                         list);
    if (dialog.DoModal() != IDOK)
        return;
    ExportToFile(dialog.GetPathName(), bSelectionOnly);
}

BOOL CVirtualList::ExportToFile(const CString& strPath, BOOL bSelectionOnly)
{
    static constexpr const char* kWhere = "CVirtualList::OnDisplayFileExportDialog";
    CListCtrl* list = GetListWindow();
    if (!list)
        return FALSE;
    const CString lower = CString(strPath).MakeLower();
    const int length = lower.GetLength();
    UINT formatId = 0;
    if (length >= 5 && lower.Right(3) == "csv")
        formatId = IDS_FORMAT_CSV;
    else if (length >= 6 && lower.Right(4) == "html")
        formatId = IDS_FORMAT_HTML;
    else if (length >= 5 && lower.Right(3) == "tsv")
        formatId = IDS_FORMAT_TSV;
    if (!formatId)
    {
        // Said in the message line too: the log alone leaves the user guessing.
        VANTREL_LOG("Invalid file type specified.", LOG_ERROR, kWhere);
        ShowMessage("Invalid file type specified.", 0);
        return FALSE;
    }
    CVantrelPreferences::GetOutputFormat(m_copyOptions, FormatDisplayName(formatId));
    const BOOL html = formatId == IDS_FORMAT_HTML;
    // The rows go to a temporary file beside the target, which replaces it only when
    // complete: a failed export leaves an existing file as it was.
    QSaveFile file(strPath.Q());
    m_bExporting = TRUE;
    if (!file.open(QIODevice::WriteOnly))
    {
        m_bExporting = FALSE;
        const CString error = CString(file.errorString()).Left(kMaxFileErrorChars);
        VANTREL_LOG(error, LOG_ERROR, kWhere);
        ShowMessage(error, 0);
        return FALSE;
    }
    CString head = m_copyOptions.m_strDocumentStart;
    if (html)
    {
        if (CWnd* frame = list->GetParentFrame())
        {
            CString title;
            frame->GetWindowText(title);
            head += "<H2>" + title + "</H2><BR>\r\n";
        }
        head += GetHTMLTableTag(TRUE, FALSE, TRUE, FALSE);
    }
    bool written = WriteAnsiText(file, head) != FALSE;
    CString text;
    if (!bSelectionOnly && !WriteAllRows(file))
    {
        // The rows could not be had; the list has said why.
        file.cancelWriting();
        m_bExporting = FALSE;
        return FALSE;
    }
    if (bSelectionOnly && m_bBlockSelection)
        GetBlockText(text, &file, m_nBlockFirstColumn, m_nBlockFirstRow, m_nBlockLastColumn, m_nBlockLastRow);
    else if (bSelectionOnly)
        GetSelectedRowsText(text, &file, TRUE, -1);
    CString tail = html ? GetHTMLTableTag(FALSE, FALSE, TRUE, FALSE) : CString();
    tail += m_copyOptions.m_strDocumentEnd;
    written = WriteAnsiText(file, tail) != FALSE && written;
    m_bExporting = FALSE;
    if (!written || file.error() != QFileDevice::NoError || !file.commit())
    {
        const CString error = CString(file.errorString()).Left(kMaxFileErrorChars);
        file.cancelWriting();
        VANTREL_LOG(error, LOG_ERROR, kWhere);
        ShowMessage(error, 0);
        return FALSE;
    }
    return TRUE;
}

CString CVirtualList::CopyAllRowsWith(const CCopyOptions& options, bool withHeadings)
{
    CListCtrl* list = GetListWindow();
    if (!list || IsListBusy())
        return CString();
    const CCopyOptions saved = m_copyOptions;
    m_copyOptions = options;
    CString text = withHeadings ? GetHeadingLine(-1, -1) : CString();
    for (int row = 0; row < list->GetItemCount(); ++row)
        text += GetRowLine(row, -1, -1, FALSE);
    m_copyOptions = saved;
    return text;
}
