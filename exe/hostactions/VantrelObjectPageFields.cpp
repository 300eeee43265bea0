#include "VantrelObjectPageFields.h"

#include "CDataExchange.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "ListFormats.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

IMPLEMENT_DYNAMIC(CVantrelObjectPageFields, CVantrelObjectPage)

BEGIN_MESSAGE_MAP(CVantrelObjectPageFields, CVantrelObjectPage)
ON_CBN_SELCHANGE(IDC_FIELDS_FORMAT, OnRecordFormatChanged)
END_MESSAGE_MAP()

namespace
{
namespace rcdl = hostfmt::RCDL0200;
namespace fldl = hostfmt::FLDL0100;


const char* const kColumns[] = {"Field Name",      "Description",   "Primary Key?", "Type",
                                "Length",          "Buffer Position", "Buffer Length", "Allow Null",
                                "Field Data CCSID", "Alternate Field Name"};
} // namespace

CVantrelObjectPageFields::CVantrelObjectPageFields(const CString& system, const CString& library, const CString& file)
    : CVantrelObjectPage(system, library, file, "*FILE")
{
    m_nTemplateID = IDD_OBJECT_PAGE_FIELDS;
}

CString CVantrelObjectPageFields::KeyColumnsStatement(const CString& library, const CString& file)
{
    return "select A.TABLE_NAME, COLUMN_NAME, SYSTEM_COLUMN_NAME, CONSTRAINT_TYPE, CONSTRAINT_TEXT, CONSTRAINT_KEYS "
           "from qsys2/syscstcol A LEFT OUTER JOIN QSYS2/SYSCST B ON A.CONSTRAINT_NAME = B.CONSTRAINT_NAME where "
           "A.system_table_schema = " +
           SqlLiteral(library) + " AND A.system_table_name = " + SqlLiteral(file) +
           "  AND CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY COLUMN_NAME ASC";
}

CString CVantrelObjectPageFields::TypeText(const CString& letter)
{
    static const std::pair<const char*, const char*> kTypes[] = {
        {"A", "Character"},
        {"B", "Binary"},
        {"D", "Digits only"},
        {"E", "Either DBCS or alphanumeric"},
        {"F", "Floating point"},
        {"G", "Graphic data type"},
        {"H", "Hexadecimal"},
        {"I", "Inhibit entry"},
        {"J", "Double-byte character set (DBCS) data only "},
        {"L", "Date"},
        {"M", "Numeric only"},
        {"N", "Numeric shift"},
        {"O", "(Open) Both DBCS and alphanumeric"},
        {"P", "Packed decimal"},
        {"S", "Zoned decimal"},
        {"T", "Time"},
        {"W", "Katakana"},
        {"X", "Alphabetic only (character)"},
        {"Y", "Numeric only"},
        {"Z", "Timestamp"},
        {"1", "Binary large object (BLOB)"},
        {"2", "Character large object (CLOB)"},
        {"3", "Graphic data large object (DBCLOB)"},
        {"4", "Datalink"}};
    for (const auto& [from, to] : kTypes)
        if (letter == from)
            return to;
    return letter;
}

bool CVantrelObjectPageFields::IsNumericType(const CString& letter)
{
    return letter.GetLength() == 1 && CString("BDFMNPSY").Find(letter[0]) >= 0;
}

BOOL CVantrelObjectPageFields::OnInitDialog()
{
    // The box first too, so that the page's layout places it.
    if (GetDlgItem(IDC_FIELDS_FORMAT) && !m_comboFormats.GetSafeHwnd())
        m_comboFormats.SubclassDlgItem(IDC_FIELDS_FORMAT, this);
    if (!InitWithList())
        return TRUE;
    if (!m_comboFormats.GetSafeHwnd())
    {
        SetError("Dialog resource error.", 0, 0, 0, FALSE, TRUE);
        return TRUE;
    }
    m_list.Init(this);
    int column = 0;
    for (const char* heading : kColumns)
    {
        // The numbers stand right.
        const bool number = column == 4 || column == 5 || column == 6;
        m_list.AddColumn(heading, number ? LVCFMT_RIGHT : LVCFMT_LEFT);
        ++column;
    }
    m_list.EndFill(FALSE);
    return TRUE;
}

void CVantrelObjectPageFields::DoDataExchange(CDataExchange* pDX)
{
    CVantrelObjectPage::DoDataExchange(pDX);
    DDX_CBStringExact(pDX, IDC_FIELDS_FORMAT, m_strFormat);
    DDX_Text(pDX, IDC_FIELDS_LEVEL, m_strLevelId);
    DDX_Text(pDX, IDC_FIELDS_LENGTH, m_strLength);
    DDX_Text(pDX, IDC_FIELDS_COUNT, m_strFieldCount);
}

void CVantrelObjectPageFields::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelObjectPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlacePathRow(1, bFirstPass);
    PlaceInRows(IDC_FIELDS_LEVEL_LABEL, 0, Break(3), row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_FIELDS_LEVEL, Break(3), Break(9), row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_FIELDS_FORMAT_LABEL, Break(10), Break(13), row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_FIELDS_FORMAT, Break(13), 1, row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_FIELDS_LENGTH_LABEL, 0, Break(3), row + 2, row + 3, bFirstPass);
    PlaceInRows(IDC_FIELDS_LENGTH, Break(3), Break(9), row + 2, row + 3, bFirstPass);
    PlaceInRows(IDC_FIELDS_COUNT_LABEL, Break(10), Break(13), row + 2, row + 3, bFirstPass);
    PlaceInRows(IDC_FIELDS_COUNT, Break(13), 1, row + 2, row + 3, bFirstPass);
    if (m_list.GetSafeHwnd())
        PlaceControl(IDC_OBJECT_ATTRIBUTES, 0, (row + 3) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 3, &m_list);
}

BOOL CVantrelObjectPageFields::DoInit()
{
    return Refresh();
}

void CVantrelObjectPageFields::ReadKeyColumns()
{
    m_vecKeyColumns.clear();
    m_vecKeySystemColumns.clear();
    delete m_pDataManager;
    m_pDataManager = nullptr;
    delete m_pDefinition;
    m_pDefinition = new CVantrelQueryDefinition(m_strSystemName, CString(), CString(), CString());
    const CString statement = KeyColumnsStatement(m_strLibraryName, m_strObjectName);
    if (!SetReportSQL(statement))
        m_pDefinition->SetSQL(statement);
    m_pDataManager =
        new CODBCDataManager(m_pDefinition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    for (int attempt = 0;; ++attempt)
    {
        if (m_pDataManager->CreateConnectionHandles(TRUE) &&
            m_pDataManager->RetrieveAllRecordsIntoCache(FALSE, 1000, FALSE, FALSE, FALSE, -1))
            break;
        SetError(m_pDataManager->GetLastErrorText(), 0, 0, 0, FALSE, TRUE);
        if (m_pDataManager->HasConnection() || attempt > 0)
            return;
        // A lost link is made again once and the statement run once more.
        m_pDataManager->Reset();
        m_pDataManager->ReconnectIfLost();
    }
    for (; !m_pDataManager->IsEOF(); m_pDataManager->MoveNextRow())
    {
        CString name;
        CString systemName;
        m_pDataManager->GetFieldValue("COLUMN_NAME", name);
        m_pDataManager->GetFieldValue("SYSTEM_COLUMN_NAME", systemName);
        m_vecKeyColumns.push_back(name.Trim());
        m_vecKeySystemColumns.push_back(systemName.Trim());
    }
    if (!m_vecKeyColumns.empty())
        SetError(CString(), 0, 0, 0, FALSE, FALSE);
}

BOOL CVantrelObjectPageFields::Refresh()
{
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!CVantrelRPC::IsValid(session))
    {
        SetError("No connection", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    m_list.DeleteAllItems();
    ReadKeyColumns();
    m_mapFormats.clear();
    m_comboFormats.ResetContent();
    UserSpaceList list;
    if (!ListRecordFormats_QUSLRCD(session, list, PadOrTruncate(m_strObjectName, 10) + m_strLibraryName, "RCDL0200"))
    {
        if (!list.m_strSpace.IsEmpty())
            DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        SetError("Unable to build list of record formats", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    const int size = list.m_iSize;
    const BOOL read = ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, size,
                                        [&](const BYTE* text, const BYTE* raw)
                                        {
                                            CRecordFormatInfo format;
                                            format.m_strName = FieldText(text, size, rcdl::FormatName);
                                            format.m_strLevelId = FieldText(text, size, rcdl::FormatId);
                                            format.m_strLength = FieldNumber(raw, size, rcdl::RecordLength);
                                            format.m_strFieldCount = FieldNumber(raw, size, rcdl::FieldCount);
                                            m_mapFormats[format.m_strName] = format;
                                            m_comboFormats.AddString(format.m_strName.GetString());
                                            return true;
                                        });
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    if (!read)
    {
        SetError("RetrieveUserSpace failed - Unable to build list of record formats", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    m_comboFormats.SetCurSel(0);
    OnRecordFormatChanged();
    UpdateData(FALSE);
    return TRUE;
}

void CVantrelObjectPageFields::OnRecordFormatChanged()
{
    const int selected = m_comboFormats.GetCurSel();
    if (selected < 0)
        return;
    m_comboFormats.GetLBText(selected, m_strFormat);
    if (const auto found = m_mapFormats.find(m_strFormat); found != m_mapFormats.end())
    {
        m_strLevelId = found->second.m_strLevelId;
        m_strLength = found->second.m_strLength;
        m_strFieldCount = found->second.m_strFieldCount;
    }
    FillFieldList();
    UpdateData(FALSE);
}

void CVantrelObjectPageFields::FillFieldList()
{
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!CVantrelRPC::IsValid(session))
        return;
    m_list.DeleteAllItems();
    const CString failure = "Unable to build list of fields for " + m_strLibraryName + "/" + m_strObjectName + ".";
    UserSpaceList list;
    if (!ListFields_QUSLFLD(session, list, PadOrTruncate(m_strObjectName, 10) + m_strLibraryName, "FLDL0100",
                            m_strFormat))
    {
        if (!list.m_strSpace.IsEmpty())
            DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        SetError(failure, 0, 0, 0, FALSE, TRUE);
        m_list.EndFill(TRUE);
        return;
    }
    const int size = list.m_iSize;
    const int perSlice = UserSpaceSliceEntries(size);
    int index = 0;
    bool sliceEnded = false;
    const BOOL read = ReadUserSpaceList(
        session, list.m_strSpace, list.m_iStart, list.m_iCount, size,
        [&](const BYTE* text, const BYTE* raw)
        {
            // An entry without a name ends its slice.
            if (index++ % perSlice == 0)
                sliceEnded = false;
            const CString name = FieldText(text, size, fldl::FieldName);
            if (sliceEnded || name.IsEmpty())
            {
                sliceEnded = true;
                return true;
            }
            const CString type = FieldText(text, size, fldl::DataType);
            const int row = m_list.InsertItem(m_list.GetItemCount(), name.GetString());
            m_list.SetItemText(row, 1, FieldText(text, size, fldl::Text).GetString());
            for (const CString& key : m_vecKeySystemColumns)
                if (key == name)
                {
                    m_list.SetItemText(row, 2, "Yes");
                    break;
                }
            m_list.SetItemText(row, 3, TypeText(type).GetString());
            const CString bytes = FieldNumber(raw, size, fldl::Length);
            m_list.SetItemText(row, 4,
                               (IsNumericType(type) ? FieldNumber(raw, size, fldl::Digits) + ", " +
                                                          FieldNumber(raw, size, fldl::DecimalPositions)
                                                    : bytes)
                                   .GetString());
            m_list.SetItemText(row, 5, FieldNumber(raw, size, fldl::OutputPosition).GetString());
            m_list.SetItemText(row, 6, bytes.GetString());
            m_list.SetItemText(row, 7, FormatYesNoValue(FieldText(text, size, fldl::NullsAllowed)).GetString());
            m_list.SetItemText(row, 8, FieldNumber(raw, size, fldl::DataCcsid).GetString());
            m_list.SetItemText(row, 9, FieldText(text, size, fldl::AlternativeName).GetString());
            return true;
        });
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    if (!read)
    {
        ShowMessageBox(GetSafeHwnd(), failure, MB_ICONINFORMATION, CString(), 0, 0, FALSE);
        return;
    }
    m_list.EndFill(TRUE);
}
