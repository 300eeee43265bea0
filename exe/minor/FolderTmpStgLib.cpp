#include "FolderTmpStgLib.h"

#include "AppLog.h"
#include "CachedRowReader.h"
#include "FolderTmpStgCol.h"
#include "HostNames.h"
#include "MinorCollectionList.h"
#include "MinorIds.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderTmpStgLib, CFolderLib)

namespace
{
const std::shared_ptr<FolderFieldList>& TmpStgCollectionFields()
{
    static const std::shared_ptr<FolderFieldList> fields =
        CFolderLib::MakeCollectionFields({{"CRTTIME", "Creation time", false},
                                          {"INTERVALS", "Intevals", true},
                                          {"INTERVALDURATION", "Interval duration (minutes)", true},
                                          {"CREATEDBY", "Created by", false}});
    return fields;
}
} // namespace

CFolderTmpStgLib::CFolderTmpStgLib(CFolder* parent, const LibraryListEntry& row) : CFolderLib(parent, row)
{
    m_pFieldDefs = TmpStgCollectionFields();
}

FolderFieldList* CFolderTmpStgLib::GetFieldDefinitions()
{
    return TmpStgCollectionFields().get();
}

BOOL CFolderTmpStgLib::BuildList()
{
    return BuildCollections();
}

CString CFolderTmpStgLib::CollectionsStatement(const CString& library, const CString& separator)
{
    // The library stands in the FROM clause as a name, so it must be one.
    if (!IsValidObjectName(library, false))
        return CString();
    return "SELECT * FROM " + library + separator + MinorIds::kTmpStgRunFile + " ORDER BY CRTTIME DESC";
}

BOOL CFolderTmpStgLib::BuildCollections()
{
    const CString statement = CollectionsStatement(m_strLibName, m_strQualifier);
    if (statement.IsEmpty())
    {
        VANTREL_LOG("List " + GetListTitle() + ", failed: " + m_strLibName + " is not a library name", LOG_ERROR,
                    "CFolderTmpStgLib::BuildCollections");
        return FALSE;
    }
    return BuildMinorCollections(*this, statement,
                                 [this](const CCachedRowReader& field) -> CFolder*
                                 {
                                     const CString name = field("COLNAME");
                                     if (name.IsEmpty())
                                         return nullptr;
                                     return new CFolderTmpStgCol(this, name, m_strLibName, field("CRTTIME"),
                                                                 field("INTERVALS"), field("INTERVALDURATION"),
                                                                 field("CREATEDBY"));
                                 });
}
