#include "TovkAnalysisFolders.h"

#include "FolderTovkSubRoot.h"
#include "TovkTables.h"
#include "VantrelPreferences.h"

namespace TovkAnalysisFolders
{
void Add(CFolder& console)
{
    const CString system = CVantrelPreferences::GetString("VantrelAnalysisSystem", CString());
    if (system.IsEmpty())
        return;
    const int kind = CVantrelPreferences::GetInt("AnalysisDBType", 0) != 0 ? 1 : 0;
    const CString analysisSystem = kind == 1 ? CString("LOCAL_SQLITE") : system;
    for (const int list : {TovkTables::kConfigurations, TovkTables::kUtilisation})
        console.AddChild(CFolderTovkSubRoot::MakeAnalysisList(&console, list, analysisSystem, kind), -1);
}
} // namespace TovkAnalysisFolders
