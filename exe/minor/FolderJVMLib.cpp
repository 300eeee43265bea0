#include "FolderJVMLib.h"

#include "CachedRowReader.h"
#include "FolderJVMCol.h"
#include "MinorCollectionList.h"
#include "MinorIds.h"
#include "SystemCache.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderJVMLib, CFolderLib)

namespace
{
const std::shared_ptr<FolderFieldList>& JvmCollectionFields()
{
    static const std::shared_ptr<FolderFieldList> fields =
        CFolderLib::MakeCollectionFields({{"GENTIME", "Creation time", false},
                                          {"JOBNAME", "Job name", false},
                                          {"JOBUSER", "Job user", false},
                                          {"JOBNBR", "Job number", false}});
    return fields;
}

// The fields' places, so that a collection finds its columns without asking the registry.
const std::shared_ptr<FolderFieldIndex>& JvmCollectionFieldIndex()
{
    static const std::shared_ptr<FolderFieldIndex> index =
        CFolderLib::MakeCollectionFieldIndex(*JvmCollectionFields(), nullptr);
    return index;
}
} // namespace

CFolderJVMLib::CFolderJVMLib(CFolder* parent, const LibraryListEntry& row) : CFolderLib(parent, row)
{
    m_pFieldDefs = JvmCollectionFields();
    m_pFieldIndex = JvmCollectionFieldIndex();
}

FolderFieldList* CFolderJVMLib::GetFieldDefinitions()
{
    return JvmCollectionFields().get();
}

int CFolderJVMLib::Delete()
{
    CSystemCache::RemoveLibVRM(MinorIds::kJvmComponentType, m_strSystem, m_strLibName);
    return CFolderLib::Delete();
}

BOOL CFolderJVMLib::BuildList()
{
    CFolderLib::BuildList();
    return BuildCollections();
}

CString CFolderJVMLib::CollectionsStatement(const CString& library)
{
    CString literal = library;
    literal.Replace("'", "''");
    return "select TABLE_SCHEMA AS LIBNAME, SUBSTR(TABLE_NAME, 12) AS COLNAME, LAST_ALTERED_TIMESTAMP AS GENTIME, "
           "TABLE_NAME from QSYS2/SYSTABLES WHERE TABLE_NAME LIKE 'QAZKMJVMGC_%' AND TABLE_NAME NOT LIKE "
           "'QAZKMJVMGCRAW_%' AND TABLE_SCHEMA = '" +
           literal + "' order by 3 DESC";
}

BOOL CFolderJVMLib::BuildCollections()
{
    CString lastUser;
    return BuildMinorCollections(*this, CollectionsStatement(m_strLibName),
                                 [this, &lastUser](const CCachedRowReader& field) -> CFolder*
                                 {
                                     const CString name = field("COLNAME");
                                     if (name.IsEmpty())
                                         return nullptr;
                                     auto* collection =
                                         new CFolderJVMCol(this, name, field("LIBNAME", m_strLibName),
                                                           field("TABLE_NAME"), field("GENTIME"), lastUser);
                                     lastUser = collection->m_strJobUser;
                                     static const CString release(MinorIds::kJvmRelease);
                                     collection->SetReleaseLevels(release, release);
                                     return collection;
                                 });
}
