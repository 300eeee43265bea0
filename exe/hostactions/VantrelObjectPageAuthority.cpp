#include "VantrelObjectPageAuthority.h"

#include "AuthorityFormats.h"
#include "CDataExchange.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"

IMPLEMENT_DYNAMIC(CVantrelObjectPageAuthority, CVantrelObjectPage)

namespace
{
namespace usra = hostfmt::USRA0100;

// The one-character authorities in the list's column order after "List Mgt".
const hostfmt::Field kAuthorityColumns[] = {usra::ObjectOperational, usra::ObjectManagement, usra::ObjectExistence,
                                            usra::ObjectAlter,       usra::ObjectReference,  usra::DataRead,
                                            usra::DataAdd,           usra::DataUpdate,       usra::DataDelete,
                                            usra::DataExecute};
const char* const kAuthorityHeadings[] = {"Object Operational", "Object Management", "Object Existence",
                                          "Object Alter",       "Object Reference",  "Data Read",
                                          "Data Add",           "Data Update",       "Data Delete",
                                          "Data Execute"};

} // namespace

CVantrelObjectPageAuthority::CVantrelObjectPageAuthority(const CString& system, const CString& library,
                                                         const CString& object, const CString& type)
    : CVantrelObjectPage(system, library, object, type)
{
    m_nTemplateID = IDD_OBJECT_PAGE_AUTHORITY;
}

BOOL CVantrelObjectPageAuthority::OnInitDialog()
{
    if (!InitWithList())
        return TRUE;
    m_list.Init(this);
    m_list.AddImage(IDI_AUTHORITY_USER, TRUE);
    m_list.AddColumn("User", LVCFMT_LEFT);
    m_list.AddColumn("Object Authority", LVCFMT_LEFT);
    m_bListManagement = m_strObjectType == "*AUTL";
    if (m_bListManagement)
        m_list.AddColumn("List Mgt", LVCFMT_LEFT);
    for (const char* heading : kAuthorityHeadings)
        m_list.AddColumn(heading, LVCFMT_LEFT);
    m_list.EndFill(FALSE);
    return TRUE;
}

void CVantrelObjectPageAuthority::DoDataExchange(CDataExchange* pDX)
{
    CVantrelObjectPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_AUTHORITY_OWNER, m_strOwner);
    DDX_Text(pDX, IDC_AUTHORITY_LIST, m_strAuthorizationList);
    DDX_Text(pDX, IDC_AUTHORITY_GROUP, m_strPrimaryGroup);
}

void CVantrelObjectPageAuthority::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelObjectPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlacePathRow(Break(12), bFirstPass);
    PlaceInRows(IDC_AUTHORITY_OWNER_LABEL, Break(12), Break(15), row, row + 1, bFirstPass);
    PlaceInRows(IDC_AUTHORITY_OWNER, Break(15), 1, row, row + 1, bFirstPass);
    PlaceInRows(IDC_AUTHORITY_GROUP_LABEL, 0, Break(3), row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_AUTHORITY_GROUP, Break(3), Break(8), row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_AUTHORITY_LIST_LABEL, Break(9), Break(12), row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_AUTHORITY_LIST, Break(12), Break(17), row + 1, row + 2, bFirstPass);
    if (m_list.GetSafeHwnd())
        PlaceControl(IDC_OBJECT_ATTRIBUTES, 0, (row + 2) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 2, &m_list);
}

BOOL CVantrelObjectPageAuthority::DoInit()
{
    return Refresh();
}

BOOL CVantrelObjectPageAuthority::Refresh()
{
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!CVantrelRPC::IsValid(session))
    {
        SetError("No connection", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    m_list.DeleteAllItems();
    CString qualified = PadOrTruncate(m_strObjectName, 10) + m_strLibraryName;
    TrimUpper(qualified);
    UserSpaceList list;
    if (!ListAuthorizedUsers_QSYLUSRA(session, list, qualified, m_strObjectType) && list.m_iStart == 0)
    {
        // The host's message, which the failed call left as the session's pending error.
        SetError(session->m_strPendingError, 0, 0, 0, FALSE, TRUE);
        session->m_strPendingError.Empty();
        if (!list.m_strSpace.IsEmpty())
            DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        m_list.EndFill(TRUE);
        UpdateData(FALSE);
        return TRUE;
    }
    BOOL read = TRUE;
    if (list.m_iCount > 0 && list.m_iSize > 0)
    {
        // Where the header section lies, then its names.
        BYTE* raw = nullptr;
        int headerOffset = 0;
        int headerSize = 0;
        if (RetrieveUserSpace_QUSRTVUS(session, list.m_strSpace, 117, 16, nullptr, &raw) && raw)
        {
            headerOffset = ReadBinary4(raw, 0);
            headerSize = ReadBinary4(raw, 4);
        }
        BYTE* text = nullptr;
        if (headerOffset > 0 && headerSize > 0 &&
            RetrieveUserSpace_QUSRTVUS(session, list.m_strSpace, headerOffset + 1, headerSize, &text, &raw))
        {
            m_strOwner = FieldText(text, headerSize, usra::HeaderOwner);
            m_strPrimaryGroup = FieldText(text, headerSize, usra::HeaderPrimaryGroup);
            m_strAuthorizationList = FieldText(text, headerSize, usra::HeaderAuthorizationList);
        }
        const int size = list.m_iSize;
        read = ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, size,
                                 [&](const BYTE* entry, const BYTE*)
                                 {
                                     const int row = m_list.InsertItem(m_list.GetItemCount(),
                                                                       FieldText(entry, size, usra::User).GetString(), 0);
                                     m_list.SetItemText(row, 1,
                                                        FieldText(entry, size, usra::ObjectAuthority).GetString());
                                     int column = 2;
                                     if (m_bListManagement)
                                         SetYesCell(row, column++, FieldText(entry, size, usra::ListManagement));
                                     for (const hostfmt::Field& field : kAuthorityColumns)
                                         SetYesCell(row, column++, FieldText(entry, size, field));
                                     return true;
                                 });
    }
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    if (!read)
        return FALSE;
    m_list.EndFill(TRUE);
    UpdateData(FALSE);
    return TRUE;
}
