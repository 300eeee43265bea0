#include "ListColumnClipboard.h"

#include "VantrelClipboard.h"
#include "VirtualListView.h"
#include "WindowRouting.h"

#include "ClipboardFormats.h"

#include <QtCore/QDateTime>

namespace
{
const char* const kCaption = "KVD Vantrel for Halvos";
}

void CopyListColumnToClipboard(CVirtualListView& view, int column, const CCopyOptions& options, BOOL stamp)
{
    CListCtrl& list = view.GetListCtrl();
    int row = list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
    {
        MsgBox(&view, "Copy failed - Nothing selected", MB_OK, kCaption);
        return;
    }
    CString text;
    for (; row >= 0; row = list.GetNextItem(row, LVNI_SELECTED))
        text += list.GetItemText(row, column) + "\r\n";
    if (text.IsEmpty())
    {
        MsgBox(&view, "Copy failed - Shared file empty", MB_OK, kCaption);
        return;
    }
    if (!CopyTextToClipboard(view.GetSafeHwnd(), text, CF_TEXT))
        return;
    CString done = "Copied! (" + options.m_strFormatName + " format)";
    if (stamp)
    {
        const QDateTime now = QDateTime::currentDateTime();
        done += CString::Formatted(" - %04d-%02d-%02d-%02d.%02d.%02d.%03d", now.date().year(), now.date().month(),
                                   now.date().day(), now.time().hour(), now.time().minute(), now.time().second(),
                                   now.time().msec());
    }
    MsgBox(&view, done, MB_OK, kCaption);
}
