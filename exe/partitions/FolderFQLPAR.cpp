#include "FolderFQLPAR.h"

#include "FolderFQ.h"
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
    SetSystemName(m_info.m_strName, CString());
    return TRUE;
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
