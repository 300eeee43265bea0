#include "FolderVorskerRepository.h"

#include "FolderVorsk.h"
#include "FolderVorskLib.h"
#include "FoldersResourceIds.h"
#include "LibraryLists.h"

#include <memory>
#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CFolderVorskerRepository, CFolderVorskerSubRoot)

CFolderVorskerRepository::CFolderVorskerRepository(CFolder* root, int folderType)
    : CFolderVorskerSubRoot(root, folderType, CString())
{
    auto fields = std::make_shared<FolderFieldList>();
    const std::pair<const char*, const char*> own[] = {{"LIBNAME", "Library"},          {"DESCRIPTION", "Description"},
                                                       {"DATATYPE", "Collection type"}, {"DBVRM", "DB VRM"},
                                                       {"OSVRM", "LPAR VRM"},           {"SYSTNAME", "LPAR"},
                                                       {"STARTTOD", "Start time"},      {"ENDTOD", "End time"}};
    for (const auto& column : own)
        fields->emplace_back(column.first, column.second, FALSE, CString(), TRUE);
    if (const FolderFieldList* base = CFolderVorskerSubRoot::GetFieldDefinitions())
        fields->insert(fields->end(), base->begin(), base->end());
    auto index = std::make_shared<FolderFieldIndex>();
    for (size_t i = 0; i < fields->size(); ++i)
        index->emplace((*fields)[i].m_strColumn, static_cast<int>(i) + 1);
    m_pFieldDefs = std::move(fields);
    m_pFieldIndex = std::move(index);
}

FolderFieldList* CFolderVorskerRepository::GetFieldDefinitions()
{
    return m_pFieldDefs.get();
}

CString CFolderVorskerRepository::GetColumnSetVersion() const
{
    return CFolderVorskerSubRoot::GetColumnSetVersion() + "_07272022";
}

int CFolderVorskerRepository::GetImageIndex() const
{
    return IDI_FOLDER_VK_REPOSITORY;
}

BOOL CFolderVorskerRepository::BuildList()
{
    if (!GetDataManager() || IsSQLRunning())
        return FALSE;
    // The library folder passes the pattern to the host routine in the library's place.
    LibraryListEntry row;
    row.m_strTexts[LibraryListEntry::Library] = kLibraryPattern;
    auto source = std::make_unique<CFolderVorskLib>(this, row);
    source->m_pUtil = GetUtil();
    source->Populate();
    const FolderFieldList* columns = source->GetFieldDefinitions();
    std::vector<CFolder*>* found = source->m_pChildren;
    for (size_t i = 0; found && i < found->size(); ++i)
    {
        auto* collection = CFolder::IsValidFolder((*found)[i]) ? dynamic_cast<CFolderVorsk*>((*found)[i]) : nullptr;
        if (!collection)
            continue;
        // The row's values by the library's columns, written again in the repository's.
        std::vector<std::pair<CString, CString>> values;
        if (columns)
            for (const CFolderField& field : *columns)
                values.emplace_back(field.m_strColumn, collection->GetValueByName(field.m_strColumn));
        const CString name = collection->GetValue(0);
        (*found)[i] = nullptr;
        collection->m_pParent = this;
        collection->m_vecValues.assign(collection->m_vecValues.size(), CString());
        collection->SetValue(0, name);
        for (const auto& value : values)
            collection->SetValueByName(value.first, value.second);
        collection->SetValueByName("LIBNAME", collection->m_strCollectionLib);
        AddChild(collection, -1);
    }
    return TRUE;
}
