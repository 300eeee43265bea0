#pragma once
// The folder of one host library of trace collections: the library's analyses node, then
// one collection folder per collection in the library's trace files (the server
// routine's list) and per session of the library's session table that is still running,
// ending or kept as a management collection.
#include "FolderLib.h"
#include "FolderPexColFlags.h"

#include <map>

class CCachedRowReader;
class CPexCollection;

class CFolderPexLib : public CFolderLib
{
    DECLARE_DYNAMIC(CFolderPexLib)
public:
    CFolderPexLib(CFolder* parent, const LibraryListEntry& row);

    bool IsVirtualList() const override { return false; }
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override { return "PexLib_24_10_10"; }
    FolderFieldList* GetFieldDefinitions() override;
    BOOL BuildList() override;
    CString GetStatusTip() override { return m_flags.GetMissingFilesText(); }
    CString GetAnalysesTip() override { return m_flags.GetOptionDescriptions(); }
    BOOL BuildCollections() override;
    CString GetReportVersionFilter() override;
    CFolder* CreateSectionFolder(CFolder* parent) override;

    // The library's deletes of every analysis (33013), or of every collection and analysis
    // (33015), after the user's Yes; FALSE when declined, not available or a step failed.
    BOOL DeleteAllAnalyses();
    BOOL DeleteAllCollections();

    // The two list passes; release as "750" or "V7R5M0".
    BOOL BuildList710(const CString& release);
    BOOL BuildActiveList(const CString& release);
    // The CALL of the server routine that lists the library's collections.
    CString BuildCollectionsStatement(int limit);
    // "*ALL" or a filter starting with "*" keeps all, "AB*" those starting with AB, else
    // only the name itself.
    static bool PassesMemberFilter(const CString& member, const CString& filter);
    // The collection of the current row of the collector's list routine (a library's or a
    // monitor's), with the trace data's release as its DBVRM text.
    static CPexCollection* MakeListedCollection(CFolder* parent, const CCachedRowReader& field, const CString& name,
                                                const CString& library, const CString& releaseText);
    // The effective start and end of a collection suspended at some time: the resume
    // time starts it, the suspension ends it.
    static void AdjustForSuspension(CString& start, CString& end, const CString& suspendStart,
                                    const CString& suspendEnd);

    CString m_strDataRelease;
    CFolderPexColFlags m_flags;
    std::map<CString, CPexCollection*> m_mapCollections;
    int m_iLeadingChildren = 0;
};
