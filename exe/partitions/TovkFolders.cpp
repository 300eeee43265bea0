#include "TovkFolders.h"

#include "ColumnDescriptions.h"
#include "Folder.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PartitionHelper.h"
#include "TextHelpers.h"
#include "TovkConfig.h"
#include "VantrelQueryDefinition.h"
#include "Workstation.h"

namespace TovkFolders
{
namespace
{
constexpr int kRowLimit = 10000;
// The headings of the console lists come from the partitions' local catalogue.
const char* const kDescriptions = "LOCAL_VANTREL_ZR";
} // namespace

TovkDataSet DataSetOf(CFolder* folder)
{
    for (CFolder* at = folder; at && at->IsValid(); at = at->GetParent())
        if (auto* tovk = dynamic_cast<ITovkFolder*>(at))
            return tovk->GetDataSet();
    return {};
}

bool RunList(CFolder& folder, const CString& sql, const CString& schema,
             const std::function<void(CODBCDataManager& rows)>& each)
{
    if (sql.IsEmpty() || folder.GetConnection().IsEmpty())
        return false;
    CVantrelQueryDefinition definition(folder.GetConnection(), CString(), CString(), CString());
    definition.SetSQL(sql);
    CODBCDataManager manager(&definition, folder.GetOwnerWindow(), TRUE, folder.GetConnectionType(), schema, FALSE,
                             FALSE, nullptr, nullptr, TRUE);
    if (!manager.RetrieveAllRecordsIntoCache(FALSE, kRowLimit, FALSE, FALSE, FALSE, -1))
        return false;
    for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        each(manager);
    return true;
}

CString Field(CODBCDataManager& rows, const CString& column)
{
    CString value;
    if (!rows.GetFieldValue(column, value))
        return CString();
    value.TrimRight();
    return value;
}

CString ColumnHeading(const CString& column)
{
    // Looked for once a run: without the descriptions every heading would try the read again.
    static const bool described =
        CColumnDescriptions::GetColumnDescriptionMap(kDescriptions, CString(), CString()) != nullptr;
    if (!described)
        return column;
    const CString description = CColumnDescriptions::GetCatalogColumnCaption(kDescriptions, column, CString());
    return description.IsEmpty() ? column : description;
}

bool RunConsoleCommand(const CString& system, int componentType, const CString& command, const CString& fileName)
{
    CPartitionHelper helper(nullptr, system, componentType, FALSE);
    CString inputFile = GetTempDir() + fileName;
    CString outputFile = inputFile;
    return helper.RunSSHCommands({command}, inputFile, outputFile, false, true, false, 2, false, true);
}

CString FileNamePart(const CString& name)
{
    CString part = MakeValidFileName(name);
    for (const char ch : {'\\', ':'})
        part.Replace(ch, '_');
    return part;
}

CString SampleRateCommand(int rate, const CString& managedSystem)
{
    CString command = "chlparutil -r config";
    if (!managedSystem.IsEmpty())
        command += " -m " + CTovkConfig::ConsoleWord(managedSystem);
    return command + " -s " + IntToString(rate);
}
} // namespace TovkFolders
