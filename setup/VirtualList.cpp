#include "VirtualList.h"

#include "CHeaderCtrl.h"
#include "CListCtrl.h"
#include "ControlMessages.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

namespace
{
constexpr int kHeadingMargin = 24;
}

int AddHeadingColumn(CListCtrl* list, const char* heading, int format)
{
    if (!list)
        return -1;
    const QFontMetrics metrics(list->GetWidget() ? list->GetWidget()->font() : QFont());
    CHeaderCtrl* header = list->GetHeaderCtrl();
    const int column = header ? header->GetItemCount() : 0;
    return list->InsertColumn(column, heading, format,
                              metrics.horizontalAdvance(QString::fromUtf8(heading)) + kHeadingMargin);
}

int CVirtualList::AddColumn(const char* heading, int format)
{
    return AddHeadingColumn(GetList(), heading, format);
}

void CVirtualList::AutoSizeColumns(BOOL fit, BOOL force)
{
    CListCtrl* list = GetList();
    if (!list || !fit || (m_bSized && !force))
        return;
    CHeaderCtrl* header = list->GetHeaderCtrl();
    for (int column = 0; header && column < header->GetItemCount(); ++column)
        list->SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
    m_bSized = TRUE;
}

CString CVirtualList::CopyCell(const CString& text) const
{
    if (!m_bQuoted)
        return text;
    CString quoted = text;
    quoted.Replace("\"", "\"\"");
    return "\"" + quoted + "\"";
}
