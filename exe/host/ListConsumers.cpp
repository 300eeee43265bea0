// Wrappers that build a list, read it and delete its space.
#include "HostApiWrappers.h"

#include "CoreMessages.h"
#include "MessageCore.h"

#include "AppWndLink.h"
#include "CComboBox.h"
#include "HostApi.h"
#include "HostReceivers.h"
#include "ListFormats.h"
#include "NumberText.h"
#include "PathTemplates.h"
#include "SortStringArray.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

#include <set>

namespace
{
// Takes the names at the entries' start (10 characters) up to the first empty one.
ListEntryVisitor CollectNames(int offset, std::vector<CString>& names)
{
    return [offset, &names](const BYTE* text, const BYTE*)
    {
        const CString name = ReadFixedText(text, offset, 10);
        if (name.IsEmpty())
            return false;
        names.push_back(name);
        return true;
    };
}

BOOL ReadNames(CVantrelRPC* session, const UserSpaceList& list, int offset, std::vector<CString>& names)
{
    return ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                             CollectNames(offset, names));
}

// Lists the file's members in the format, hands each entry to the visitor and deletes the
// list's space: FALSE when the list could not be made or read.
BOOL VisitMembers(CVantrelRPC* session, const CString& library, const CString& file, const char* format,
                  const ListEntryVisitor& visit)
{
    UserSpaceList list;
    const BOOL listed =
        ListMembers_QUSLMBR(session, list, PadOrTruncate(file, 10) + PadOrTruncate(library, 10), format, "*ALL");
    const BOOL read = listed && ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount,
                                                  list.m_iSize, visit);
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    return read;
}

BOOL ListMemberNames(CVantrelRPC* session, const CString& library, const CString& file, std::vector<CString>& names)
{
    return VisitMembers(session, library, file, "MBRL0100", CollectNames(0, names));
}
} // namespace

BOOL GetMemberList(CVantrelRPC* session, const CString& library, const CString& file, std::vector<CString>& members)
{
    members.clear();
    if (!FileExists(session, library, file))
        return FALSE;
    std::vector<CString> names;
    if (!ListMemberNames(session, library, file, names))
        return FALSE;
    for (const CString& name : names)
        members.push_back(CapitalizeFirst(name));
    return TRUE;
}

void LoadMemberList(CSortStringArray& members, const CString& system, const CString& library, const CString& file,
                    BOOL withText)
{
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, static_cast<HWND>(nullptr), error, 0);
    if (!session || !MemberExists(session, library, file, "*FIRST"))
        return;
    // Each element once, compared upper-cased, as the array's Contains(element, FALSE).
    std::set<QString> held;
    VisitMembers(session, library, file, withText ? "MBRL0200" : "MBRL0100",
                 [&](const BYTE* text, const BYTE*)
                 {
                     const CString name = ReadFixedText(text, 0, 10);
                     if (name.IsEmpty())
                         return true;
                     const CString element = withText ? PadOrTruncate(name, 10) + ReadFixedText(text, 46, 50) : name;
                     CString upper = element;
                     upper.MakeUpper();
                     if (held.insert(upper.Q()).second)
                         members.push_back(element);
                     return true;
                 });
}

BOOL FillMemberComboBox(CVantrelRPC* session, CComboBox* combo, const CString& library, const CString& file,
                        BOOL checkFileFirst)
{
    if (!CVantrelRPC::IsValid(session) || !combo)
        return FALSE;
    combo->ResetContent();
    if (checkFileFirst && !FileExists(session, library, file))
        return FALSE;
    std::vector<CString> names;
    if (!ListMemberNames(session, library, file, names))
    {
        MsgBox(GetAppWnd(), "Unable to build list of members for file " + file + ".", MB_OK | MB_ICONINFORMATION,
               "KVD Vantrel for Halvos");
        return FALSE;
    }
    for (const CString& name : names)
        combo->AddString(name.GetString());
    combo->SetCurSel(0);
    return TRUE;
}

BOOL FillLibraryComboBoxForFile(CVantrelRPC* session, CComboBox* combo, const CString& file)
{
    if (!CVantrelRPC::IsValid(session) || !combo)
        return FALSE;
    combo->ResetContent();
    UserSpaceList list;
    std::vector<CString> libraries;
    const BOOL read =
        ListObjects_QUSLOBJ(session, list, PadOrTruncate(file, 10) + PadOrTruncate("*ALL", 10), "*FILE", "OBJL0100") &&
        ReadNames(session, list, 10, libraries);
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    if (!read)
    {
        MsgBox(GetAppWnd(), "Unable to build list of libraries containing file " + file + ".",
               MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return FALSE;
    }
    for (const CString& library : libraries)
        if (!IsProductLibrary(library))
            combo->AddString(CapitalizeFirst(library).GetString());
    combo->SetCurSel(0);
    return TRUE;
}

BOOL GetFileExtendedAttribute_QUSLOBJ(CVantrelRPC* session, const CString& library, const CString& file,
                                      CString& attribute)
{
    UserSpaceList list;
    if (!ListObjects_QUSLOBJ(session, list, PadOrTruncate(file, 10) + PadOrTruncate(library, 10), "*FILE", "OBJL0200"))
    {
        DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        return FALSE;
    }
    BYTE* text = nullptr;
    const BOOL read = RetrieveUserSpace_QUSRTVUS(session, list.m_strSpace, list.m_iStart, list.m_iSize, &text, nullptr);
    if (read)
        attribute = ReadFixedText(text, 31, 10);
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    return read;
}

BOOL GetSaveFileInfo(CVantrelRPC* session, const CString& space, int start, int length, SaveFileEntry& entry)
{
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveUserSpace_QUSRTVUS(session, space, start, length, &text, &raw))
        return FALSE;
    static const int kTexts[8][2] = {{0, 10}, {10, 10}, {20, 8}, {44, 10}, {54, 6}, {60, 1}, {61, 8}, {69, 3}};
    for (int i = 0; i < 8; ++i)
        entry.m_strTexts[i] = ReadFixedText(text, kTexts[i][0], kTexts[i][1]);
    for (int i = 0; i < 4; ++i)
        entry.m_iValues[i] = ReadBinary4(raw, 28 + 4 * i);
    return TRUE;
}
