#pragma once
// One imported nmon collection of a library: its record read from the library's listing.
#include "FolderCollection.h"
#include "FolderKinds.h"

class CCachedRowReader;

class CFolderNMONCol : public CFolderCollection, public INmonCollectionFolder
{
    DECLARE_DYNAMIC(CFolderNMONCol)
public:
    static constexpr int kFolderType = 352;

    CFolderNMONCol(CFolder* parent, const CString& library, const CString& collection);

    // The current row of the collections listing: the record's columns, list values and status.
    void LoadFromRow(const CCachedRowReader& row);
    BOOL BuildList() override;
    // The collection's tables dropped by the server library's QZKMZRNMDL; an SQL table row
    // as the base deletes it.
    int Delete() override;
    // The collection's tables copied by the server library's QZKMZRNMCP under the target
    // library and name (upper-cased; an empty name keeps the collection's).
    void CopyCollection(const CString& library, const CString& collection, int mode, int flag) override;
    // " AND (SQRYVER IS NULL OR SQRYVER IN(<versions>)) ": the versions from the collection's
    // DATAIDs, scanned once.
    CString GetReportVersionFilter() override;
    // A partition-data definition with the collection's counts and host.
    CVantrelQueryDefinition* CreateDefinition() override;
    void SetDefinitionParameters(CVantrelQueryDefinition* definition) override;
    const CString& GetVersionList() const { return m_strVersionList; }
    void AddSection(int folderType, int sectionKind) override;
    // "NM*" for every collection; else the system names of this collection's tables of its
    // library, each followed by a blank.
    CString GetSaveObjectList(BOOL includeAll) override;
    CFolder* CreateSectionFolder(CFolder* parent) override;
    UINT GetMenuId() override;
    // Properties only on the host's analysis database: the collection's sheet.
    bool HasProperties() override;
    int DisplayProperties(IVantrelWindow* window) override;

    CString m_strHost, m_strStartTime, m_strEndTime, m_strMode, m_strDuration, m_strSnapshots, m_strNodeName,
        m_strUser, m_strBuild, m_strZebrun, m_strSerial, m_strVersion, m_strCommand, m_strMapping, m_strImportFile,
        m_strImportTime, m_strDisks, m_strIOAdapters, m_strJFSFiles, m_strNet, m_strFCRead, m_strDescription;

private:
    bool m_bScanned = false;
    std::vector<CString> m_vecDataIds;
    CString m_strVersionList;
};
