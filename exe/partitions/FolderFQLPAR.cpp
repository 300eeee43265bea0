#include "FolderFQLPAR.h"

#include "FolderFQ.h"
#include "FrestelConnectionIds.h"
#include "TovkAnalysisFolders.h"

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
    if (!dynamic_cast<CFolderFQ*>(GetParent()))
        return FrestelIds::IDR_FRESTEL_PARTITION_MENU;
    return m_info.m_strType == "Tovk" ? FrestelIds::IDR_FRESTEL_TOVK_MENU : FrestelIds::IDR_FRESTEL_PARTITION_ROOT_MENU;
}

BOOL CFolderFQLPAR::BuildList()
{
    SetSystemName(m_info.m_strName, CString());
    if (m_info.m_strType == "Tovk")
        TovkAnalysisFolders::Add(*this);
    return TRUE;
}
