#pragma once
// The workstation watcher's monthly host tables as a component: the root lists the
// libraries that hold HSKL tables, a library its months (newest first), and a month the
// watcher's catalogue sections, its output files and user reports.
#include "FolderLib.h"
#include "FolderRoot.h"
#include "FolderSection.h"
#include "FolderSubRoot.h"
#include "FolderUserDefinedReport.h"
#include "FolderVantrelReport.h"
#include "FoldersResourceIds.h"

class CFolderHSKL : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderHSKL)
public:
    static constexpr int kFolderType = 305;

    CFolderHSKL(CFolder* parent, const CString& name);

    CString GetViewInfo(CString& title) override;
    // A root given a library shows only that library; else the libraries and the standard children.
    BOOL BuildList() override;
    int GetImageIndex() const override { return IDI_FOLDER_CM_ROOT; }
};

class CFolderHSKLSubRoot : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderHSKLSubRoot)
public:
    CFolderHSKLSubRoot(CFolder* parent, int folderType, const CString& name);

    CFolder* CreateLibraryFolder(const LibraryListEntry& row) override;
    int GetImageIndex() const override;
};

class CFolderHSKLLib : public CFolderLib
{
    DECLARE_DYNAMIC(CFolderHSKLLib)
public:
    explicit CFolderHSKLLib(CFolder* parent, const LibraryListEntry& row);

    // A library's months are read at once, as the job-pair dialog reads them too.
    bool IsVirtualList() const override { return false; }
    CString GetKeyColumn() const override { return "YYYYMM"; }
    CString GetNameColumnCaption() const override { return "Collection"; }
    CString GetColumnSetVersion() const override { return "HSKLLib_05_05_26"; }
    FolderFieldList* GetFieldDefinitions() override;
    int GetImageIndex() const override { return IDI_FOLDER_CM_LIBRARY; }
    BOOL BuildList() override;
    BOOL BuildCollections() override;
    CString GetReportVersionFilter() override;
    CFolder* CreateSectionFolder(CFolder* parent) override;

    // One row per month that has an HSKL table in the library, newest first; "" when the
    // library is no name.
    static CString MonthsStatement(const CString& library);
};

class CFolderHSKLSection : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderHSKLSection)
public:
    CFolderHSKLSection(CFolder* parent, int folderType, int sectionKind);

    BOOL GetTableFilter() override;
    // The base's list, each title formatted as the watcher's definition formats it.
    BOOL BuildList() override;
    CFolder* CreateReportFolder(CReportCatalogEntry* entry) override;
};

class CFolderHSKLVantrelReport : public CFolderVantrelReport
{
    DECLARE_DYNAMIC(CFolderHSKLVantrelReport)
public:
    CFolderHSKLVantrelReport(CFolder* parent, const CReportCatalogEntry* entry);
};

class CFolderHSKLUserReport : public CFolderUserDefinedReport
{
    DECLARE_DYNAMIC(CFolderHSKLUserReport)
public:
    CFolderHSKLUserReport(CFolder* parent, CReportCatalogEntry* entry);

    int GetImageIndex() const override { return IDI_FOLDER_VK_USER_REPORT; }
};
