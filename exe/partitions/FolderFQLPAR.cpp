#include "FolderFQLPAR.h"

#include "FolderFQ.h"
#include "AppLog.h"
#include "AppPropertiesSheet.h"
#include "AppWndLink.h"
#include "ComponentTypes.h"
#include "ConnectionListHost.h"
#include "FolderHalvosExplorer.h"
#include "FolderMakers.h"
#include "FolderSheets.h"
#include "FolderTovkLPAR.h"
#include "FrestelConnectionIds.h"
#include "TovkConfig.h"
#include "TovkFolders.h"

#include <QtCore/QRegularExpression>

#include <utility>

IMPLEMENT_DYNAMIC(CFolderFQLPAR, CFolderFQConnection)

CFolderFQLPAR::CFolderFQLPAR(CFolder* parent, FrestelConnectionInfo record)
    : CFolderFQConnection(parent, std::move(record))
{
    SetRowValues();
    const int type = FolderTypeOf(m_info.m_strType);
    if (type >= 0)
        SetFolderType(type);
}

int CFolderFQLPAR::FolderTypeOf(const CString& type)
{
    static const struct
    {
        const char* type;
        int folderType;
    } kFrestelFolderTypes[] = {{"Halvos", FrestelIds::kHalvosFolderType},
                               {"Tovk", FrestelIds::kTovkFolderType},
                               {"Pellor", FrestelIds::kPellorFolderType},
                               {"Other", FrestelIds::kOtherFolderType}};
    for (const auto& entry : kFrestelFolderTypes)
        if (type == entry.type)
            return entry.folderType;
    return -1;
}

UINT CFolderFQLPAR::GetMenuId()
{
    return dynamic_cast<CFolderFQ*>(GetParent()) ? FrestelIds::IDR_FRESTEL_PARTITION_ROOT_MENU
                                                 : FrestelIds::IDR_FRESTEL_PARTITION_MENU;
}

BOOL CFolderFQLPAR::BuildList()
{
    const CString system = m_info.m_strName;
    SetSystemName(system, CString());
    if (m_info.m_strType != "Halvos")
        return TRUE;
    if (m_info.m_strAddress.IsEmpty())
    {
        CString report;
        GetConnectionListHost().RefreshAddress(system, report, FALSE);
    }
    CVantrelAppWndLink* app = GetAppWnd();
    CString user;
    CString password;
    if (!app || !app->CheckConnectionForWindow(dynamic_cast<IVantrelWindow*>(app), system, user, password, FALSE,
                                               FALSE, 0))
        return FALSE;
    // The host's own component roots, in the components' order.
    FolderMakeArgs args;
    args.parent = this;
    args.system = system;
    for (const char* code : {"CS", "VK", "QX", "PC", "GV"})
    {
        args.componentType = GetComponentType(code);
        if (CFolder* root = CFolderMakers::Make(FolderRole::ComponentRoot, code, args))
            AddChild(root, -1);
    }
    AddChild(new CFolderHalvosExplorer(this, system), -1);
    return TRUE;
}

int CFolderFQLPAR::DisplayProperties(IVantrelWindow* window)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderFQLPAR::DisplayProperties");
    CWnd* parent = dynamic_cast<CWnd*>(window ? window : GetOwnerWindow());
    OpenFolderSheet(std::make_unique<CAppPropertiesSheet>(m_info.m_strName, static_cast<int>(m_doc->m_iComponentType),
                                                          m_doc->m_strSystemType, parent, nullptr, 0),
                    parent, this);
    return 0;
}

void CFolderFQLPAR::OpenConnection()
{
    CFolderTovkLPAR::OpenPartitionConnection(m_info.m_strName, m_info.m_strType);
}

BOOL CFolderFQLPAR::SetAllowPerfCollection(BOOL allow)
{
    // The id and the managed system go into the console's command line.
    if (!QRegularExpression(QStringLiteral("^[0-9]+$")).match(m_info.m_strLPARID.Q()).hasMatch() ||
        m_info.m_strManagedSystem.IsEmpty() || m_info.m_strConsole.IsEmpty())
        return FALSE;
    const CString command = "chsyscfg -m " + CTovkConfig::ConsoleWord(m_info.m_strManagedSystem) +
                            " -r lpar -i \"lpar_id=" + m_info.m_strLPARID +
                            ",allow_perf_collection=" + (allow ? "1" : "0") + "\"";
    return TovkFolders::RunConsoleCommand(m_info.m_strConsole, FrestelIds::kComponentType, command,
                                          "EnablePerfCol_" + TovkFolders::FileNamePart(m_info.m_strName) + ".txt")
               ? TRUE
               : FALSE;
}
