#include "ActiveJobPageOpenFiles.h"

#include "ActiveJobPageIds.h"
#include "ActiveJobPageRows.h"
#include "AppLog.h"
#include "AppPropertySheet.h"
#include "BusyGuard.h"
#include "ConnectionListHost.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "ObjectSheetOpener.h"

IMPLEMENT_DYNAMIC(CActiveJobPageOpenFiles, CActiveJobPage)

BEGIN_MESSAGE_MAP(CActiveJobPageOpenFiles, CActiveJobPage)
ON_BN_CLICKED(CActiveJobPageOpenFiles::kWorkWithObjectLocks, OnWorkWithObjectLocks)
ON_BN_CLICKED(CActiveJobPageOpenFiles::kWorkWithTable, OnWorkWithTable)
ON_BN_CLICKED(CActiveJobPageOpenFiles::kFileProperties, OnFileProperties)
ON_NOTIFY(LVN_ITEMCHANGED, ActiveJobIds::kList, OnListChanged)
ON_NOTIFY(NM_CLICK, ActiveJobIds::kList, OnListChanged)
END_MESSAGE_MAP()

namespace
{
constexpr int kOpenFilesReceiverLength = 15000;
constexpr int kOpenFilesHeader = 24;
// The last field an entry holds: the shared opens at 124.
constexpr int kOpenFileMinimum = 128;
constexpr int kOpenFileNumberOffsets[] = {76, 116, 92, 84, 108, 124};
} // namespace

CActiveJobPageOpenFiles::CActiveJobPageOpenFiles(const CString& system, const CActiveJobRecord* record)
    : CActiveJobPage(nullptr, system, record, FALSE, kTemplate)
{
}

std::vector<COpenFileRow> CActiveJobPageOpenFiles::DecodeOpenFiles(const BYTE* text, const BYTE* raw, int size)
{
    std::vector<COpenFileRow> rows;
    if (!text || !raw || size < kOpenFilesHeader)
        return rows;
    const int first = ReadBinary4Signed(raw, 12);
    const int count = ReadBinary4Signed(raw, 16);
    const int length = ReadBinary4Signed(raw, 20);
    if (first < kOpenFilesHeader || length < kOpenFileMinimum)
        return rows;
    for (int i = 0; i < count; ++i)
    {
        const long long at = first + static_cast<long long>(i) * length;
        // An entry that would end beyond the bytes returned is left out, and so are the rest.
        if (at + length > size)
            break;
        const int entry = static_cast<int>(at);
        COpenFileRow row;
        for (int field = 0; field < 5; ++field)
            row.m_texts[static_cast<size_t>(field)] = ReadFixedText(text, entry + field * 10, 10);
        const CString option = ReadFixedText(text, entry + 68, 1);
        row.m_texts[5] = option == "0" ? "Input" : option == "1" ? "Output" : "Update";
        const CString group = ReadFixedText(text, entry + 50, 10);
        row.m_texts[6] = group == "*DFTACTGRP" ? "*ACTGRPDFN" : "*JOB";
        row.m_texts[7] = group;
        for (size_t n = 0; n < row.m_numbers.size(); ++n)
            row.m_numbers[n] = ReadBinary4Signed(raw, entry + kOpenFileNumberOffsets[n]);
        rows.push_back(row);
    }
    return rows;
}

UINT CActiveJobPageOpenFiles::WorkerProc(LPVOID parameter)
{
    return RunWorker<COpenFileRow>(
        parameter, "CActiveJobPageOpenFiles::WorkerProc",
        [](const CActiveJobWorkerParams& params)
        {
            BYTE* text = nullptr;
            BYTE* raw = nullptr;
            if (!ListOpenFiles_QDMLOPNF(params.m_pConnection, params.m_strQualifiedJob, &text, &raw) || !text || !raw)
                return std::vector<COpenFileRow>();
            return DecodeOpenFiles(text, raw, std::min(ReadBinary4(raw, 0), kOpenFilesReceiverLength));
        });
}

BOOL CActiveJobPageOpenFiles::OnInitDialog()
{
    return InitDialogWithList(m_list, {{"File name", LVCFMT_LEFT},
                                       {"Library", LVCFMT_LEFT},
                                       {"Member or device", LVCFMT_LEFT},
                                       {"Type", LVCFMT_LEFT},
                                       {"Record format", LVCFMT_LEFT},
                                       {"Open option", LVCFMT_LEFT},
                                       {"Scope", LVCFMT_LEFT},
                                       {"Activation group name", LVCFMT_LEFT},
                                       {"Activation group number", LVCFMT_RIGHT},
                                       {"Relative record number", LVCFMT_RIGHT},
                                       {"Reads", LVCFMT_RIGHT},
                                       {"Writes", LVCFMT_RIGHT},
                                       {"Other I/Os", LVCFMT_RIGHT},
                                       {"Shared opens", LVCFMT_RIGHT}});
}

LRESULT CActiveJobPageOpenFiles::OnDataReady(WPARAM wParam, LPARAM lParam)
{
    return ShowPayloadRows<COpenFileRow>(wParam, lParam, m_list, "CActiveJobPageOpenFiles::OnDataReady",
                                         [](const COpenFileRow& row)
                                         {
                                             std::vector<CString> texts(row.m_texts.begin(), row.m_texts.end());
                                             for (const int number : row.m_numbers)
                                                 texts.push_back(IntToString(number));
                                             return texts;
                                         });
}

void CActiveJobPageOpenFiles::UpdateControlVisibility()
{
    UpdateData(TRUE);
    CActiveJobPage::UpdateControlVisibility();
    const BOOL one = m_list.GetSafeHwnd() && m_list.GetSelectedCount() == 1;
    for (const UINT id : {kWorkWithObjectLocks, kWorkWithTable, kFileProperties})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(one);
}

void CActiveJobPageOpenFiles::OnListChanged(NMHDR*, LRESULT* result)
{
    OnListSelectionNotify(result, "CActiveJobPageOpenFiles::OnListSelectionChanged");
}

BOOL CActiveJobPageOpenFiles::SelectedFile(CString& file, CString& library)
{
    const int row = IsBusy_GetSelection();
    if (row < 0)
        return FALSE;
    file = m_list.GetItemText(row, 0);
    library = m_list.GetItemText(row, 1);
    return TRUE;
}

void CActiveJobPageOpenFiles::OpenPaneOnSelectedFile(SystemPaneKind kind)
{
    CString file, library;
    if (!SelectedFile(file, library))
        return;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    SystemPaneRequest request;
    request.m_kind = kind;
    request.m_strSystem = m_strSystemName;
    request.m_strLibrary = library;
    // The object-locks pane takes the file as its object, the tables pane as its filter.
    if (kind == SystemPaneKind::ObjectLocks)
    {
        request.m_strObject = file;
        request.m_strType = "*FILE";
    }
    else
        request.m_strFilter = file;
    GetConnectionListHost().OpenSystemPane(request);
}

void CActiveJobPageOpenFiles::OnWorkWithObjectLocks()
{
    OpenPaneOnSelectedFile(SystemPaneKind::ObjectLocks);
}

void CActiveJobPageOpenFiles::OnWorkWithTable()
{
    OpenPaneOnSelectedFile(SystemPaneKind::Tables);
}

void CActiveJobPageOpenFiles::OnFileProperties()
{
    CString file, library;
    if (!SelectedFile(file, library))
        return;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CActiveJobPageOpenFiles::OnFileProperties");
    OpenObjectPropertiesSheet(this, GetMainFrame(), &m_mapSheets, m_strSystemName, library, file, "*FILE");
}

void CActiveJobPageOpenFiles::InitResizeLayout(BOOL bFirstPass)
{
    CActiveJobPage::InitResizeLayout(bFirstPass);
    const UINT buttons[] = {kWorkWithObjectLocks, kWorkWithTable, kFileProperties};
    for (int i = 0; i < 3; ++i)
        if (GetDlgItem(buttons[i]))
            PlaceInCells(buttons[i], 5 + i, 5 + i, m_dCurrentRow, bFirstPass);
    PlaceInRows(ActiveJobIds::kList, 0, 1, m_dCurrentRow + 1, m_grid.m_dRows, bFirstPass);
}
