#include "VantrelComponentDoc.h"

#include "AppWndLink.h"
#include "ComponentTypes.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "ModuleTexts.h"
#include "NumberText.h"
#include "PathTemplates.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"
#include "WindowStyles.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CVantrelComponentDoc, CDocument)

namespace
{
const CString kHalvos = "Halvos";
// The value of a *CHAR data area starts after the receiver's 36-byte header.
constexpr int kValueOffset = 36;
constexpr int kValueLength = 100;
constexpr int kShortestLevel = 38;

const CString& ServerLibraryOf(UINT type)
{
    if (type == 0)
        return g_strTraceLib;
    if (type == 1 || type == 5 || type == 7)
        return g_strWatcherLib;
    return g_strServerLib;
}
} // namespace

CVantrelComponentDoc::CVantrelComponentDoc() : m_strSystemType(kHalvos)
{
    SetComponentNames();
}

void CVantrelComponentDoc::SetComponentNames()
{
    const int type = static_cast<int>(m_iComponentType);
    m_strComponentCode = GetComponentCode(type);
    m_strComponentName = type == 11 && m_strSystemType == kPellorSystemType ? g_strTirvane : GetComponentName(type);
}

CDocument* CVantrelComponentDoc::CopyForPane(CDocument* source)
{
    auto* from = dynamic_cast<CVantrelComponentDoc*>(source);
    if (!from)
        return nullptr;
    ComponentDocInit init;
    init.m_iComponentType = from->m_iComponentType;
    init.m_bOption = from->m_iComponentType == 5 ? from->m_bOption : BYTE(FALSE);
    init.m_strSystemName = from->m_strSystemName;
    init.m_strUserName = from->m_strUserName;
    init.m_strSystemType = from->m_strSystemType;
    auto* copy = new CVantrelComponentDoc;
    copy->Initialize(init);
    return copy;
}

// The settings of an init or of another document: they name their members alike.
template <class Settings> void CVantrelComponentDoc::TakeSettings(const Settings& from, BYTE option)
{
    m_iComponentType = from.m_iComponentType;
    m_bOption = option;
    m_strSystemName = from.m_strSystemName;
    m_strUserName = from.m_strUserName;
    m_strLibraryFilter = from.m_strLibraryFilter;
    m_strCollectionFilter = from.m_strCollectionFilter;
    m_strFilter3 = from.m_strFilter3;
    m_bVKFeatures = from.m_bVKFeatures;
    m_bGVFeatures = from.m_bGVFeatures;
    m_strSystemType = from.m_strSystemType;
    SetComponentNames();
    if (from.m_pTreeWnd)
        m_pTreeWnd = from.m_pTreeWnd;
    if (from.m_pListWnd)
        m_pListWnd = from.m_pListWnd;
}

void CVantrelComponentDoc::InitializeFrom(const CVantrelComponentDoc& other)
{
    // A folder per list row comes through here: no copy of the settings on the way.
    TakeSettings(other, other.m_iComponentType == 5 && other.m_bOption ? TRUE : FALSE);
}

void CVantrelComponentDoc::CopySettingsFrom(const CVantrelComponentDoc& other)
{
    InitializeFrom(other);
    m_strTitle = other.m_strTitle;
    m_strWorkWithKind = other.m_strWorkWithKind;
    for (int i = 0; i < kWorkWithParms; ++i)
        m_strWorkWithParm[i] = other.m_strWorkWithParm[i];
}

void CVantrelComponentDoc::CopyAllFrom(const CVantrelComponentDoc& other)
{
    CopySettingsFrom(other);
    m_bOption = other.m_bOption;
    m_strComponentName = other.m_strComponentName;
    m_strComponentCode = other.m_strComponentCode;
    m_ServerLevel = other.m_ServerLevel;
    m_pTreeWnd = other.m_pTreeWnd;
    m_pListWnd = other.m_pListWnd;
}

void CVantrelComponentDoc::Initialize(const ComponentDocInit& init)
{
    TakeSettings(init, init.m_bOption);
}

void CVantrelComponentDoc::SetComponentType(UINT type, const CString& systemType)
{
    m_iComponentType = type;
    if (!systemType.IsEmpty())
        m_strSystemType = systemType;
    m_strFilter3.Empty();
    m_bOption = FALSE;
    SetComponentNames();
}

void CVantrelComponentDoc::SetSystem(const CString& system, const CString& systemType)
{
    m_strSystemName = system;
    if (!systemType.IsEmpty())
        m_strSystemType = systemType;
}

BOOL CVantrelComponentDoc::IsHalvosSystem() const
{
    return m_strSystemType == kHalvos;
}

BOOL CVantrelComponentDoc::IsLocalComponent() const
{
    return ::IsLocalComponent(static_cast<int>(m_iComponentType)) ? TRUE : FALSE;
}

BOOL CVantrelComponentDoc::SetPartitionFeatureFlags()
{
    if (!IsHalvosSystem())
        return FALSE;
    m_bVKFeatures = TRUE;
    m_bGVFeatures = TRUE;
    return TRUE;
}

CString CVantrelComponentDoc::BuildSearchTitle(const CString& p1, const CString& p2, const CString& p3,
                                               const CString& p4, const CString& p5, const CString& p6,
                                               const CString& p7, const CString& p8, const CString& p9,
                                               const CString& p10)
{
    const CString parms[kWorkWithParms] = {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10};
    for (int i = 0; i < kWorkWithParms; ++i)
        m_strWorkWithParm[i] = parms[i];
    const CString& s = m_strSystemName;
    auto orAll = [](const CString& text) { return text.IsEmpty() ? CString("All") : text; };
    CString title;
    if (m_strWorkWithKind == "WRKOUTQ")
        title = s + ": WRKOUTQ Results: Library: " + p2 + ", Output Queue: " + p1;
    else if (m_strWorkWithKind == "WRKSPLF")
        title = s + ": WRKSPLF Results: Library: " + p2 + ", Output Queue: " + p1 + ", Spool file: " + p3 +
                ", Job name: " + p4 + ", Job nbr: " + p5;
    else if (m_strWorkWithKind == "WRKOBJLCK")
        title = s + ": WRKOBJLCK Results: Library: " + p1 + ", Object: " + p2 + ", Type: " + p3 + ", Member: " + p4 +
                ", ASP: " + p5;
    else if (m_strWorkWithKind == "WRKUSRPRF")
        title = s + ": WRKUSRPRF Results: " + (p1.IsEmpty() ? CString("All users") : "User: " + p1);
    else if (m_strWorkWithKind == "TABLES")
        title = s + ": Table Search: Library: " + orAll(p2) + ", File: " + orAll(p3);
    else if (m_strWorkWithKind == "GRAPHS")
    {
        title = "Graph Search: ";
        if (!p1.IsEmpty())
            title += "Name contains '" + p1 + "', ";
        if (!p3.IsEmpty())
            title += "SQL contains '" + p3 + "', ";
        const int underscore = p2.Find('_');
        if (underscore >= 0 && !p2.Mid(underscore + 1).IsEmpty())
            title += "VRM=" + p2.Mid(underscore + 1) + ", ";
        if (p2.Left(1) == "1")
            title += "Collection location only, ";
        if (title.Right(2) == ", ")
            title = title.Left(title.GetLength() - 2);
        else
            title += " All data";
    }
    m_strTitle = title;
    return m_strTitle;
}

BOOL CVantrelComponentDoc::ParseServerLevel(const CString& text, ServerLevelRecord& record)
{
    record.m_strVRM.Empty();
    record.m_strBuild.Empty();
    record.m_strBuildStamp.Empty();
    CString value = text;
    value.TrimRight();
    value.MakeUpper();
    if (value.GetLength() < kShortestLevel)
        return FALSE;
    record.m_strBuild = value.Mid(17, 5);
    record.m_strBuildStamp = value.Mid(23, 19);
    record.m_strVRM = value.Left(6);
    record.m_strSecond = value.Mid(9, 6);
    record.m_iVRM = std::atoi((value.Mid(1, 1) + value.Mid(3, 1) + value.Mid(5, 1)).GetString());
    return TRUE;
}

ServerLevelRecord* CVantrelComponentDoc::GetServerVRM(BOOL refresh)
{
    if (!m_ServerLevel.m_strBuildStamp.IsEmpty() && !refresh)
        return &m_ServerLevel;
    CVantrelAppWndLink* appWnd = GetAppWnd();
    CString user;
    CString password;
    if (!appWnd || !appWnd->CheckConnectionForWindow(appWnd, m_strSystemName, user, password, FALSE, FALSE, -1))
        return nullptr;
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, m_pTreeWnd, error, 0);
    if (!session)
        return nullptr;
    const CString qualified = PadOrTruncate("QZKMVRM", 10) + ServerLibraryOf(m_iComponentType);
    ParseServerLevel(CString(), m_ServerLevel);
    BYTE* text = nullptr;
    if (!RetrieveDataArea_QWCRDTAA(session, qualified, 1, kValueLength, "*CHAR", &text, nullptr))
        return &m_ServerLevel;
    ParseServerLevel(ReadFixedText(text, kValueOffset, kValueLength), m_ServerLevel);
    return &m_ServerLevel;
}

BOOL CVantrelComponentDoc::DoFileSave()
{
    MsgBoxAppWnd("This option not supported.", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
    return FALSE;
}
