// The viewers of a partition or IFS node: the text viewer of a file, the problem description
// of an Ovelk data directory and the component's properties at the top.
#include "FolderDQCore.h"

#include "AppLog.h"
#include "AppPropertiesSheet.h"
#include "CMenu.h"
#include "FTPFileDefinition.h"
#include "FTPReportPropSheet.h"
#include "FolderSheets.h"
#include "PartitionMenuIds.h"
#include "VantrelComponentDoc.h"
#include "WindowRouting.h"
#include "ZebrunHelper.h"

#include <memory>

namespace
{
constexpr const char* kProblemInfo = "PROBLEM.INFO";

void OpenFileSheet(CFolderDQCore& folder, const CString& directory, const CString& fileName)
{
    CFTPFileDefinition definition(folder.m_strSystem, directory, fileName,
                                  static_cast<int>(folder.GetDocument().m_iComponentType), !folder.IsHost());
    CFTPReportPropSheet::Open(dynamic_cast<CWnd*>(folder.GetOwnerWindow()), definition, &folder);
}
} // namespace

bool CFolderDQCore::IsQuickViewName(const CString& fileName)
{
    static const char* const kTextKinds[] = {".TXT",      ".INI",  ".LOG", ".SQL", ".LST", ".CSV", ".TSV",  ".TEXT",
                                             ".MANIFEST", ".CONF", ".TBL", ".BAS", ".MD",  ".JS",  ".NMON", ".HTML",
                                             ".HTM",      ".C",    ".CPP", ".H",   ".REG", ".ERR"};
    CString name = fileName;
    name.MakeUpper();
    for (const char* kind : kTextKinds)
        if (name.Find(kind) >= 0)
            return true;
    return false;
}

int CFolderDQCore::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    const int result = CFolder::EnableMenuItems(menu, fromTree);
    EnableContextMenuItem(menu, PartitionMenuIds::kQuickViewCommand, IsQuickViewName(m_strFileName));
    return result;
}

void CFolderDQCore::ShowQuickView()
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderDQCore::ShowQuickView");
    OpenFileSheet(*this, GetRemoteDir(), m_strFileName);
}

void CFolderDQCore::ShowOvelkProperties()
{
    const std::unique_ptr<CZebrunHelper> helper =
        CreateZebrunHelper(nullptr, m_strSystem, static_cast<int>(m_doc->m_iComponentType), m_bHost ? FALSE : TRUE);
    const CString directory = GetDirPath();
    if (helper && !helper->FileExistsFTP(directory + kProblemInfo))
        helper->CreateProblemInfo(directory);
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderDQCore::ShowOvelkProperties");
    OpenFileSheet(*this, directory, kProblemInfo);
}

int CFolderDQCore::DisplayProperties(IVantrelWindow* window)
{
    const bool top = (m_doc->m_strSystemType == "Pellor" && !GetParent()) || IsTopLevel();
    if (top)
    {
        VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderDQCore::DisplayProperties");
        CWnd* parent = dynamic_cast<CWnd*>(window ? window : GetOwnerWindow());
        OpenFolderSheet(std::make_unique<CAppPropertiesSheet>(m_strSystem, static_cast<int>(m_doc->m_iComponentType),
                                                              m_doc->m_strSystemType, parent, nullptr, 0),
                        parent, this);
        return 0;
    }
    if (m_iFolderType == kOtherDirectoryType && m_strKind == "Ovelk")
        ShowOvelkProperties();
    else
        ShowQuickView();
    return 0;
}
