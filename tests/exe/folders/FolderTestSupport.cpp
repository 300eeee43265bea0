#include "FolderTestSupport.h"

#include "ResourceLibraryEnvironment.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

IMPLEMENT_DYNAMIC(TestFolder, CFolder)

TestFolder::TestFolder(CFolder* parent, const CString& system, int folderType, const CString& name)
    : CFolder(parent, system)
{
    m_iFolderType = folderType;
    if (!name.IsEmpty())
        SetValue(0, name);
}

BOOL TestFolder::BuildList()
{
    ++m_iBuilds;
    for (const CString& name : m_childNames)
    {
        auto* child = new TestFolder(this, CString(), m_iFolderType + 1, name);
        AddChild(child, -1);
    }
    return m_bBuildResult;
}

FolderFieldList* TestFolder::GetFieldDefinitions()
{
    if (m_pFieldDefs)
        return m_pFieldDefs.get();
    return m_classFields.empty() ? nullptr : &m_classFields;
}

FolderFieldList LibraryFieldSet()
{
    FolderFieldList fields;
    CFolder::AddLibraryFields(&fields);
    return fields;
}
