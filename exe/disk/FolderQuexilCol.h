#pragma once
// The folder of one disk collection: a member of the run information file QAPYQXRUNI.
// Its row of the collections list gives the list values, status and end reason, the
// file-presence flags decide the report versions and warnings, and it offers the
// collection's commands on the host (copy, move, delete, end, flags, summary tables).
#include "FolderCollection.h"
#include "FolderKinds.h"

#include <functional>
#include <memory>

class CQXStrWizData;

class CFolderQuexilCol : public CFolderCollection, public IDiskCollectionFolder
{
    DECLARE_DYNAMIC(CFolderQuexilCol)
public:
    // The files whose presence the flags text gives, from its third position on.
    enum FileFlag
    {
        kStat,
        kTrace,
        kHardware,
        kObjects,
        kPrograms,
        kTasks,
        kIntervals,
        kFileFlagCount
    };

    CFolderQuexilCol(CFolder* parent, const CString& library, const CString& collection,
                     const CString& system = CString());
    ~CFolderQuexilCol() override;

    // The run information of the current row, by column name (empty for a missing column).
    using RowValue = std::function<CString(const char* column)>;
    void LoadRunInfo(const RowValue& value);
    void LoadRunInfo(CODBCDataManager* manager);

    // ---- CFolder ----
    // The collection's properties sheet, modeless, with the flags text in its record.
    int DisplayProperties(IVantrelWindow* window) override;
    int Delete() override;
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override { return "QXCol_24_10_10"; }
    BOOL BuildList() override;

    // ---- CFolderCollection ----
    int GetActiveFolderType(bool active) const override;
    CString GetStatusText(const CString& flags, const CString& release, int updateTable,
                          const CString& versions) override;
    CVantrelQueryDefinition* CreateDefinition() override;
    void SetDefinitionParameters(CVantrelQueryDefinition* definition) override;
    void CopyCollection(const CString& library, const CString& collection, int mode, int flag) override;
    CString GetReportVersionFilter() override;
    CFolder* CreateSectionFolder(CFolder* parent) override;
    void AddSection(int folderType, int sectionKind) override;
    CString GetStatusWarnings() override;
    // Queues the flags update of the collections cache (hosts from 7.2 on); the argument
    // is the queue's notify flag inverted.
    bool UpdateFlags(const CString& flags) override;

    // The base's description dialog and member text, then the run information's RICOLLDESC.
    bool ChangeDescription() override;

    // ---- IDiskCollectionFolder ----
    BOOL EndCollection() override;
    // Makes the two summary tables through the server routines; stops at the first failure.
    BOOL CreateSummaryTables() override;

    // The end reason's text; other codes stay as read.
    static CString EndReasonText(const CString& code);
    // "QPYQXCOL  QSYS      123456" as "Qpyqxcol/Qsys/123456" with its parts; false for other lengths.
    static bool SplitCallJob(const CString& callJob, CString& name, CString& user, CString& number);

    CQXStrWizData* GetWizData() const { return m_pWizData.get(); }
    bool IsFilePresent(FileFlag file) const { return m_bFiles[file]; }
    bool CriticalFilesPresent() const { return m_bCriticalFilesPresent; }
    CString MissingFiles() const;

    CString m_strRunInfoFile = "QAPYQXRUNI";
    CString m_strStatus;
    CString m_strCollectionType;
    CString m_strEndReason;
    CString m_strStartCommand;
    CString m_strDefinitionCommand;
    bool m_bFirstFlag = false;

private:
    void DecodeFlags(const CString& flags);
    CString ComputedFlags();

    bool m_bFiles[kFileFlagCount] = {};
    bool m_bCriticalFilesPresent = false;
    std::unique_ptr<CQXStrWizData> m_pWizData;
};
