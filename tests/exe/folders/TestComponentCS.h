#pragma once
// A stand-in for the system-collection component (type 5) for folder and tree tests: its
// root with the "Libraries" sub-root and the standard children, a library folder that
// lists its collections from the host's collections cache, a collection folder and a
// flags decoder. Install registers them with the folder makers; Uninstall removes them.
#include "FolderCollection.h"
#include "FolderCollectionFlags.h"
#include "FolderLib.h"
#include "FolderRoot.h"
#include "FolderTestSupport.h"

#include <memory>
#include <vector>

class CFolderSubRoot;
class CUtil;

namespace TestComponentCS
{
constexpr int kComponentType = 5;
void Install();
void Uninstall();

// The test root's children for the system, each as its name and description, listed while
// a transfer-definitions folder of the tests' own stands for the one of its subsystem.
struct RootChild
{
    CString name;
    CString description;
};
std::vector<RootChild> RootChildren(const CString& system);
} // namespace TestComponentCS

class TestCSFlags : public CFolderCollectionFlags
{
public:
    void SetFlags(const CString& flags, const CString& release, const CString& collection) override;
    CString GetStatusText() override;
    CString GetAnalysesRun() override;
};

class TestCSRoot : public CFolderRoot
{
public:
    explicit TestCSRoot(const CString& system);
    BOOL BuildList() override;
};

class TestCSCollection : public CFolderCollection
{
public:
    TestCSCollection(CFolder* parent, const CString& library, const CString& collection);
    BOOL BuildList() override { return TRUE; }
    int GetActiveFolderType(bool active) const override { return active ? 266 : 267; }
};

class TestCSLib : public CFolderLib
{
public:
    TestCSLib(CFolder* parent, const LibraryListEntry& row);
    BOOL BuildList() override;
    BOOL BuildCollections() override;
    FolderFieldList* GetFieldDefinitions() override { return m_pFieldDefs.get(); }
    // Statements the collection listing ran.
    int m_iListings = 0;
};

class CFolderRoot;
// The root's "Libraries" child (after the root's Populate) with the view bound; null
// without one.
CFolderSubRoot* PopulatedLibraries(CFolderRoot& root, TestListView& view);

// The component installed and a list view bound to the host's libraries list, as a
// component window would hold it: set up after the host has signed on.
class TestCSLibrariesList
{
public:
    explicit TestCSLibrariesList(const CString& system);
    ~TestCSLibrariesList();
    TestCSLibrariesList(const TestCSLibrariesList&) = delete;
    TestCSLibrariesList& operator=(const TestCSLibrariesList&) = delete;

    // The root's "Libraries" child (after the root's Populate) with the view bound.
    CFolderSubRoot* Libraries(TestCSRoot& root);

    TestListView m_view;
    std::unique_ptr<CUtil> m_util;
};
