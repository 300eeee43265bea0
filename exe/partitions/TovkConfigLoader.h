#pragma once
// Loads a console configuration capture's output files into its collection's tables on
// the analysis host: one row per name=value line, the attribute names upper-cased as
// columns (attributes a table lacks are left out), MNAME added to a managed system's rows,
// the LPARs' memory and processor rows joined to their configuration by LPAR_ID, and the
// console's texts and settings one row each. Every value goes in through parameter markers.
#include "CString.h"

#include <map>
#include <vector>

struct TovkCaptureParms;

class CTovkConfigLoader
{
public:
    using Record = std::map<CString, CString>;

    // "import FOLDER, COLLECTION" split; false for any other text.
    static bool ParseImportCommand(const CString& command, CString& folder, CString& collection);
    // One console output line: comma-separated name=value pairs, a value or a whole pair
    // in double quotes keeping its commas; names upper-cased. A line without "=" gives none.
    static Record ParseLine(const CString& line);
    static std::vector<Record> ParseLines(const CString& text);

    // The managed systems are the capture's: those of its filter, or for an empty filter
    // those of the console's "lssyscfg -r sys" file that are Operating or Standby.
    CTovkConfigLoader(const CString& folder, const CString& console, const TovkCaptureParms& parms);
    // True when every file was read and every row went in; else errorText names the
    // missing files or the failed insert.
    bool Load(CString& errorText);

private:
    bool Read(const CString& command, CString& text);
    bool Insert(const CString& prefix, const Record& row);
    std::vector<CString> Columns(const CString& table);

    CString m_strFolder;
    CString m_strConsole;
    CString m_strCollection;
    CString m_strSchema;
    CString m_strAnalysisSystem;
    CString m_strFilter;
    std::vector<CString> m_missing;
    CString m_strInsertError;
    std::map<CString, std::vector<CString>> m_columns;
};

// Registers the loader as the remote-command queue's import runner.
void InstallTovkConfigLoader();
