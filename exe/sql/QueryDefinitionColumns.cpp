// The report definition's field definitions as list columns: the keyed map of field
// definitions, the columns of a report's list and the fixed columns of the filter lists.
#include "VantrelQueryDefinition.h"

#include "CHeaderCtrl.h"
#include "CListCtrl.h"
#include "ComponentTypes.h"
#include "ControlMessages.h"
#include "ListColumnState.h"
#include "ReportCatalogLink.h"
#include "VantrelWindow.h"
#include "WindowRouting.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

#include <cstdlib>

namespace
{
constexpr int kBuiltColumnWidth = 100;
// LVCFMT_COL_HAS_IMAGES.
constexpr int kColumnHasImages = 0x8000;
constexpr int kFilterHeadingPadding = 12;

// SQL of disk-grouped reports, whatever the report's description says.
constexpr const char* kDiskGroupMarkers[] = {"QAPMHMDSK", "QAPMHDDISK", "QAPMXSTG", " AS DSKGRPTYPE",
                                             "QAPYQX",    "QAZKMQX",    "NMDISK_",  "NMNPIV_"};
} // namespace

void CVantrelQueryDefinition::AddFieldDefCriteria(CFieldDefCriteria field)
{
    const CString key =
        field.m_strTableName.IsEmpty() ? field.m_strFieldName : field.m_strTableName + "." + field.m_strFieldName;
    if (!field.m_strDescriptionKey.IsEmpty())
        SetColumnDesc(field.m_strDescriptionKey, field.m_strDescription, false);
    m_mapFieldDefs[key] = std::move(field);
}

CString CVantrelQueryDefinition::GetGroupingCaption() const
{
    bool disk = m_strSQL.Find("QAPMDISK") >= 0 && m_strReportDesc.Find("temporary") < 0;
    for (const char* marker : kDiskGroupMarkers)
        disk = disk || m_strSQL.Find(marker) >= 0;
    const int release = std::atoi(m_ReportRecord.m_strReportOSVRM.GetString());
    return MakeGroupingCaption(GetComponentCode(m_iComponentType), release, m_iJobGroupType, disk);
}

int CVantrelQueryDefinition::BuildListColumns(CListCtrl* list, BOOL bCaptions, int)
{
    if (!list || m_vecFieldDefs.empty())
        return 0;
    IVantrelWindow* window = dynamic_cast<IVantrelWindow*>(list);
    const CWaitCursorOnUIThread cursor(window ? window : GetValidOwnerWnd());
    CHeaderCtrl* header = list->GetHeaderCtrl();
    if (auto* state = dynamic_cast<IListColumnState*>(header))
        state->ResetColumnState();
    // Redraw stays off for the caller to switch on again.
    SuspendRedraw(list);
    if (header)
        SuspendRedraw(header);
    for (int column = list->GetColumnCount() - 1; column >= 0; --column)
        list->DeleteColumn(column);
    int inserted = 0;
    for (size_t index = 0; index < m_vecFieldDefs.size(); ++index)
    {
        CFieldDefCriteria& field = m_vecFieldDefs[index];
        CString caption = field.m_strDescription;
        if (field.m_strFieldName == "OBJNAME")
        {
            if (const CString grouping = GetGroupingCaption(); !grouping.IsEmpty())
                caption = grouping;
        }
        else if (const CString described = GetColumnDesc(field.m_strFieldName); !described.IsEmpty())
            caption = described;
        field.m_strDescription = caption;
        if (field.m_bHidden)
            continue;
        const CString heading = bCaptions ? caption : field.m_strFieldName;
        const int format = kColumnHasImages | (field.m_bNumeric ? LVCFMT_RIGHT : LVCFMT_LEFT);
        // Hidden fields leave gaps: a position past the columns appends.
        list->InsertColumn(static_cast<int>(index), heading.ToUtf8().constData(), format, kBuiltColumnWidth, inserted);
        ++inserted;
    }
    return 1;
}

void CVantrelQueryDefinition::AddFilterListColumns(CListCtrl* list)
{
    if (!list)
        return;
    const QWidget* widget = list->GetWidget();
    const QFontMetrics metrics(widget ? widget->font() : QFont());
    for (const char* heading : {"", "Field", "Operator", "Value", "", "And/Or"})
        list->InsertColumn(list->GetColumnCount(), heading, LVCFMT_LEFT,
                           metrics.horizontalAdvance(QString::fromUtf8(heading)) + kFilterHeadingPadding);
}
