#pragma once
// The Edit page of a source member's sheet: the member's lines beside their sequence
// numbers, read through an alias in the SQL job's QTEMP, the CL commands optionally
// qualified with "QSYS/", and the edited source written back over the alias: the member
// cleared, then one INSERT a line.
#include "MemberPropertiesIds.h"
#include "VantrelEditCtrl.h"
#include "VantrelMbrPage.h"

#include <vector>

class CVantrelQueryDefinition;

class CVantrelMbrPageEdit : public CVantrelMbrPage
{
    DECLARE_DYNAMIC(CVantrelMbrPageEdit)
public:
    static constexpr int kSourceLimit = 500000;
    static constexpr const char* kQualifyPreference = "QualifyQSYS";
    static constexpr const char* kTooMuchData =
        "The amount of data in this program exceeds what this interface can handle.";
    static constexpr const char* kRpgRefused = "Modification of RPG not supported via this interface.";
    static constexpr const char* kUpdating = "Updating member, this may take a bit.";
    static constexpr const char* kClearFailed = "Unable to clear member.  It is most likely in use in another job.";
    static constexpr const char* kInsertFailed =
        "Unable to update member source (insert failed).  Member may need manually restored from backup.";
    static constexpr const char* kInsertFailedRestored =
        "Unable to update member source (insert failed).  The member was put back as it was loaded.";

    struct SourceLine
    {
        double sequence = 0;
        double date = 0;
        CString text;
        BYTE written = 0;
    };

    CVantrelMbrPageEdit(const CString& system, const CString& library, const CString& file, const CString& member,
                        const CString& sourceType, int saveAtOnce);

    // The alias over the member, then the query of its lines.
    static CString AliasStatement(const CString& alias, const CString& library, const CString& file,
                                  const CString& member);
    static CString SourceQuery(const CString& alias, const CString& sourceType);
    // One CL line qualified with "QSYS/" (line numbers from 1): the previous line is the one
    // remembered from the last call and becomes this one's; a long line left unqualified is
    // added to the problems.
    static CString QualifyLine(const CString& text, int lineNumber, CString& previous, CString& problems);
    // The text cut at each CR LF; a last piece without one counts, a final CR LF adds no line.
    static std::vector<CString> SplitLines(const CString& text);
    // YYMMDD of a local timestamp text (YYYY-MM-DD-HH.MM.SS.mmm); 240216 for a text of 20
    // characters or fewer.
    static double DateOfTimestamp(const CString& timestamp);
    static CString InsertStatement(const CString& alias, const SourceLine& line);
    // Why the lines cannot be written into a data column of that length, naming the first
    // line too long; "" when they fit or the length is not known (0).
    static CString LongLineError(const std::vector<SourceLine>& lines, int dataLength);

    CEdit* GetEditCtrl() override { return &m_editSource; }
    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    const std::vector<SourceLine>& LoadedLines() const { return m_lines; }
    const std::vector<SourceLine>& WrittenLines() const { return m_written; }

    int m_iSaveAtOnce;
    CVantrelEditCtrl m_editLines;
    CVantrelEditCtrl m_editSource;
    CString m_strLineNumbers;
    CString m_strSource;
    CString m_strAlias;
    CString m_strEditPath;
    int m_iQualify = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Typing marks the page changed; the page's own fills of the pane do not.
    void OnSourceChange();
    void OnSourceScroll();
    DECLARE_MESSAGE_MAP()

private:
    void LoadSource();
    void ReportProblems(const CString& problems);
    // Runs the definition's statement and caches every row, or at most the limit.
    BOOL Fetch(int limit);
    // The length of the member's data column from its file's record format; 0 unknown.
    int SourceDataLength();
    // Deletes the member's lines and inserts these; false at the first statement refused.
    bool WriteLines(const std::vector<SourceLine>& lines);
    std::vector<SourceLine> m_lines;
    std::vector<SourceLine> m_written;
    // The lines as the host held them when loaded, for putting a failed save back.
    std::vector<SourceLine> m_original;
    // Over the edit's limit: shown read-only, never written back.
    bool m_bTooLarge = false;
};
