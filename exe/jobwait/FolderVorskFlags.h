#pragma once
// The flags text of a job-wait collection: one "1" per collection file that holds data or
// analysis that is present. Gives the status, the warnings about missing files, the flag
// letters of the collection list with their legend, and the report-version clause.
#include "FolderCollectionFlags.h"

class CFolderVorskFlags : public CFolderCollectionFlags
{
public:
    static constexpr int kPositions = 45;

    void SetFlags(const CString& flags, const CString& release, const CString& collection) override;
    // The clause appended to a catalogue query on SQRYVER.
    CString GetReportVersions() override;
    // Builds the missing list, then the base's status.
    CString GetStatusText() override;
    CString GetStatusExplanation() override;
    CString GetAnalysesRun() override;
    CString GetAnalysesDescription() override;

    bool m_bFlag[kPositions] = {};

private:
    // The letters that apply, in the list's order, with the legend's order for CW.
    std::vector<const char*> AppliedLetters(bool legendOrder) const;
};
