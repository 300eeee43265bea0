// The columns of a folder's children list: the column set from the registry, the name
// and field columns with their headings, the row values read from a host list record or
// a data manager's row, and the sort column with its ORDER BY text.
#include "Folder.h"

#include "AppLog.h"
#include "FieldRegistry.h"
#include "FolderLinks.h"
#include "FolderListView.h"
#include "HostListAPI.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "NumberReleaseText.h"
#include "ODBCDataManager.h"
#include "VantrelPreferences.h"
#include "VirtualList.h"

#include <cstdlib>

namespace
{
constexpr int kMaxListColumns = 1000;
constexpr int kPlainCaptionMode = 1;
constexpr char kJobListFormat[] = "OLJB";

CString RightTrimmed(CString text)
{
    text.TrimRight();
    return text;
}

CString ZonedText(const BYTE* raw, const CFolderField& field)
{
    const double value = ReadZonedDecimal(raw, field.m_iOffset, field.m_iLength, field.m_iDecimals);
    return CString::Formatted("%.*f", field.m_iDecimals, value);
}

// The length of a variable-length text from the field that holds it.
int ReadLengthField(const BYTE* raw, const CFolderField& lengthField)
{
    if (lengthField.m_strDataType == "B")
        return lengthField.m_iLength == 2 ? ReadBinary2(raw, lengthField.m_iOffset)
                                          : ReadBinary4(raw, lengthField.m_iOffset);
    if (lengthField.m_strDataType == "P")
        return static_cast<int>(
            ReadPackedDecimal(raw, lengthField.m_iOffset, lengthField.m_iLength, lengthField.m_iDecimals));
    if (lengthField.m_strDataType == "ZONED")
        return static_cast<int>(
            ReadZonedDecimal(raw, lengthField.m_iOffset, lengthField.m_iLength, lengthField.m_iDecimals));
    return 0;
}
} // namespace

void CFolder::InitFieldDefinitions()
{
    // The key is made once: a folder per list row comes through here.
    const CString key = GetColumnSetVersion();
    m_pFieldDefs = CFieldRegistry::GetRegisteredFieldDefinitions(this, key);
    m_pFieldIndex = CFieldRegistry::GetRegisteredFieldIndex(IsValid() ? key : CString());
    m_strColumnSetKey = key;
}

CString CFolder::GetColumnSetVersion() const
{
    const CString code = m_doc->m_strComponentCode.IsEmpty() ? CString("BA") : m_doc->m_strComponentCode;
    return code + QString::number(m_iFolderType);
}

CFolderField CFolder::GetFieldDefinition(int index) const
{
    if (!IsValid() || !m_pFieldDefs || index < 0 || index >= static_cast<int>(m_pFieldDefs->size()))
        return CFolderField();
    return (*m_pFieldDefs)[static_cast<size_t>(index)];
}

void CFolder::RegisterFieldLists()
{
    const FolderFieldList* defs = GetFieldDefinitions();
    if (!defs || defs->empty())
        return;
    CString all;
    CString shown;
    for (size_t i = 0; i < defs->size(); ++i)
    {
        const bool last = i + 1 == defs->size();
        const CFolderField& field = (*defs)[i];
        all += field.m_strColumn + (last ? "" : ", ");
        if (field.m_bShown)
            shown += field.m_strColumn + (last ? "" : ", ");
    }
    if (!all.IsEmpty() && !shown.IsEmpty())
    {
        const CString key = GetColumnSetVersion();
        if (CFieldRegistry::GetFieldList(key, CFieldRegistry::kCurrentList).IsEmpty())
            CFieldRegistry::SetFieldList(key, shown, CFieldRegistry::kCurrentList);
        CFieldRegistry::SetFieldList(key, shown, CFieldRegistry::kDefaultList);
        CFieldRegistry::SetFieldList(key, all, CFieldRegistry::kAllList);
    }
    m_strColumnSetKey = GetColumnSetVersion();
}

void CFolder::AddLibraryFields(FolderFieldList* fields)
{
    if (!fields)
        return;
    fields->emplace_back("DESC", "Description", FALSE, CString(), TRUE);
    fields->emplace_back("ASP", "ASP", TRUE, CString(), TRUE);
    fields->emplace_back("OWNER", "Owner", FALSE, CString(), TRUE);
}

CString CFolder::ColumnLabel(const CString& caption, const CString& column, int headingMode)
{
    if (column.IsEmpty())
        return caption;
    switch (headingMode)
    {
    case 0:
        return column;
    case 2:
        return caption + " (" + column + ")";
    case 3:
        return column + " - " + caption;
    default:
        return caption;
    }
}

int CFolder::ListHeadingMode(CVirtualList* list)
{
    if (!list || CVantrelPreferences::GetInt("ApplyHeadingToMW", 0) == 0)
        return kPlainCaptionMode;
    return list->m_nHeadingType;
}

void CFolder::InsertNameDescriptionColumns(CVirtualList* list)
{
    if (!list)
        return;
    list->AddColumn("Folder Name", LVCFMT_LEFT);
    list->AddColumn("Description", LVCFMT_LEFT);
}

void CFolder::SetupListColumns(CVirtualList* list)
{
    if (!IsValid() || !list)
        return;
    const CString caption = GetNameColumnCaption();
    if (caption.IsEmpty())
    {
        InsertNameDescriptionColumns(list);
        return;
    }
    const CString key = GetKeyColumn();
    list->AddColumn(ColumnLabel(caption, key, ListHeadingMode(list)), LVCFMT_LEFT);
    if (IFolderListView* view = GetListView())
    {
        CFolderField descriptor;
        descriptor.m_strColumn = key;
        descriptor.m_strCaption = caption;
        view->GetColumnDescriptors().push_back(descriptor);
    }
    InsertFieldColumns(list);
}

void CFolder::SetupListColumns(CListCtrl* list)
{
    if (CVirtualList* virtualList = dynamic_cast<CVirtualList*>(list))
    {
        SetupListColumns(virtualList);
        return;
    }
    if (!IsValid() || !list)
        return;
    const CString caption = GetNameColumnCaption();
    if (caption.IsEmpty())
    {
        ::InsertNameDescriptionColumns(list);
        return;
    }
    int column = 0;
    list->InsertColumn(column++, caption.GetString());
    if (const FolderFieldList* defs = GetFieldDefinitions(); defs && static_cast<int>(defs->size()) <= kMaxListColumns)
        for (const CFolderField& field : *defs)
            if (field.m_bShown)
                list->InsertColumn(column++, field.m_strCaption.GetString(),
                                   field.m_bRightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT);
}

int CFolder::InsertFieldColumns(CVirtualList* list)
{
    if (!IsValid() || !list)
        return 0;
    if (!m_pFieldDefs)
    {
        if (FolderFieldList* defs = GetFieldDefinitions(); defs && defs != m_pFieldDefs.get())
            m_pFieldDefs = std::make_shared<FolderFieldList>(*defs);
    }
    if (!m_pFieldDefs)
        return 0;
    const int count = static_cast<int>(m_pFieldDefs->size());
    if (count == 0 || count > kMaxListColumns)
        return count;
    IFolderListView* view = GetListView();
    if (view && list->GetColumnCount() > 0 && view->GetColumnDescriptors().empty())
        for (int column = 0; column < list->GetColumnCount(); ++column)
        {
            CFolderField descriptor;
            descriptor.m_strColumn = CString::Formatted("%d", column);
            descriptor.m_strCaption = list->GetColumnHeading(column);
            view->GetColumnDescriptors().push_back(descriptor);
        }
    const int mode = ListHeadingMode(list);
    for (const CFolderField& field : *m_pFieldDefs)
    {
        if (!field.m_bShown)
            continue;
        list->AddColumn(ColumnLabel(field.m_strCaption, field.m_strColumn, mode),
                        field.m_bRightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT);
        if (view)
            view->GetColumnDescriptors().push_back(field);
    }
    return count;
}

void CFolder::SetValuesFromRecord(const BYTE* converted, const BYTE* raw, const CString& format)
{
    CFolder* parent = GetParent();
    if (!parent)
        return;
    const FolderFieldList* defs = parent->GetFieldDefinitions();
    if (!defs)
        return;
    CVantrelRPC* session = parent->GetRPCConnection();
    const int release = session ? std::atoi(::GetServerVRM(session).GetString()) : 0;
    const std::shared_ptr<CFieldRegistry::FieldsByName> byName = CFieldRegistry::GetFieldsByName(parent);
    int index = 1;
    for (const CFolderField& field : *defs)
    {
        if (!field.m_bFromRecord)
        {
            if (field.m_bShown)
                ++index;
            continue;
        }
        if (!field.m_bShown)
            continue;
        if (field.m_strRecordFormat.Left(4) != format.Left(4))
        {
            ++index;
            continue;
        }
        if (!field.m_strMinRelease.IsEmpty() && release < std::atoi(field.m_strMinRelease.GetString()))
            continue;
        CString value;
        const CString& type = field.m_strDataType;
        if (type == "C" || type == "A" || type == "H")
        {
            int length = field.m_iLength;
            if (!field.m_strLengthKey.IsEmpty())
            {
                length = 0;
                if (byName)
                    if (auto found = byName->find(field.m_strLengthKey);
                        found != byName->end() && !found->second.m_strColumn.IsEmpty())
                        length = ReadLengthField(raw, found->second);
            }
            value = RightTrimmed(ReadFixedText(converted, field.m_iOffset, length));
        }
        else if (type == "B")
            value = field.m_iLength == 2 ? ReadBinary2AsText(raw, field.m_iOffset)
                                         : ReadBinary4AsText(raw, field.m_iOffset);
        else if (type == "P")
            value = FormatNumberText(ReadPackedDecimalAsText(raw, field.m_iOffset, field.m_iLength, field.m_iDecimals),
                                     FALSE);
        else if (type == "Z")
            value = ReadFixedText(converted, field.m_iOffset, 26);
        else if (type == "ZONED")
            value = ZonedText(raw, field);
        else if (type == "CYN")
            value = FormatYesNoValue(ReadFixedText(converted, field.m_iOffset, 1));
        else if (type == "DATE13")
            value = ReadDateTimeAsTimestamp(converted, field.m_iOffset);
        else if (type == "DATE7")
            value = ReadDateAsText(converted, field.m_iOffset);
        if (format.Left(4) == kJobListFormat)
        {
            if (field.m_strColumn == "TYPECODE" || field.m_strColumn == "SUBTYPE")
                value = GetJobTypeText(value);
            else if (field.m_strColumn == "ENDREASON")
                value = GetJobEndCodeText(value);
            else if (field.m_strColumn == "FUNCTYPE")
                value = GetFunctionTypeText(value);
        }
        SetValue(index++, value);
    }
}

int CFolder::SetValuesFromDataManager(CODBCDataManager* manager)
{
    CFolder* parent = GetParent();
    const FolderFieldList* defs = parent ? parent->GetFieldDefinitions() : nullptr;
    if (!defs || !manager)
        return 0;
    for (const CFolderField& field : *defs)
    {
        if (!field.m_bShown)
            continue;
        CString value;
        manager->GetFieldValue(field.m_strColumn, value);
        SetValueByName(field.m_strColumn, RightTrimmed(value));
    }
    return static_cast<int>(defs->size());
}

int CFolder::DisplayFieldSelection()
{
    if (GetNameColumnCaption().IsEmpty())
        return 2;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolder::DisplayFieldSelection");
    // The field-selection dialog belongs to the list commands; until they register it the
    // user's choice stays as it is.
    const std::function<FieldSelectionDialogRunner> dialog = FieldSelectionDialogLink().Get();
    if (!dialog || !dialog(this))
        return 2;
    InitFieldDefinitions();
    return 1;
}

CString CFolder::GetSortColumn() const
{
    const CString key = GetKeyColumn();
    if (m_strSortColumn == key)
        return m_strSortColumn;
    if (m_pFieldDefs)
        for (const CFolderField& field : *m_pFieldDefs)
            if (field.m_strColumn == m_strSortColumn)
                return m_strSortColumn;
    return key;
}

int CFolder::GetSortColumnIndex() const
{
    if (m_strSortColumn.IsEmpty() || m_strSortColumn == GetKeyColumn() || !m_pFieldDefs)
        return 0;
    for (size_t i = 0; i < m_pFieldDefs->size(); ++i)
        if ((*m_pFieldDefs)[i].m_strColumn == m_strSortColumn)
            return static_cast<int>(i) + 1;
    return -1;
}

void CFolder::SetSortColumn(const CString& column)
{
    m_strSortColumn = column;
    if (IFolderListView* view = GetListView())
        view->SetListSortColumn(GetSortColumnIndex());
}

void CFolder::SetSortColumnByIndex(int position)
{
    if (IFolderListView* view = GetListView())
        view->SetListSortColumn(position);
    const int count = m_pFieldDefs ? static_cast<int>(m_pFieldDefs->size()) : 0;
    if (position <= 0)
        m_strSortColumn = GetKeyColumn();
    else if (position <= count)
        m_strSortColumn = (*m_pFieldDefs)[static_cast<size_t>(position) - 1].m_strColumn;
    else
        m_strSortColumn.Empty();
}

CString CFolder::GetOrderBy()
{
    if (!IsValid())
        return CString();
    CString column;
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = TRUE;
        column = GetKeyColumn();
    }
    else
        column = GetSortColumn();
    SetSortColumn(column);
    if (m_strSortColumn.IsEmpty())
        return CString();
    return m_strSortColumn + " " + (m_bSortAscending ? "" : "DESC");
}
