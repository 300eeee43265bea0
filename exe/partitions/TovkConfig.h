#pragma once
// The capture of a management console's configuration into a collection: one fixed list
// of console commands per console and per managed system, queued as partition entries
// whose outputs land in the console's folder, the collection's tables made on the
// analysis host by QZKMHWCRTC, and an import entry queued after the commands. One capture
// runs at a time in the whole program.
#include "PartitionHelper.h"

#include <atomic>
#include <vector>

// The choices of the capture settings dialog, read by the capture thread.
struct TovkCaptureParms
{
    CString m_strConsole;
    CString m_strCollection;
    CString m_strFilter; // managed systems separated by ", "; empty: all of the console
    CString m_strAnalysisSystem;
    CString m_strSchema;
    int m_iAnalysisDBType = 0; // 0 a host, 1 the local SQLite data source
};

class CTovkConfig : public CPartitionHelper
{
public:
    explicit CTovkConfig(const CString& system);

    // User-interface thread: asks for the settings and starts the capture thread, or says
    // that a capture runs already.
    void CollectTovkConfig(const CString& system);
    // The thread procedure over the program's parameters: 0 after an attempt, 1 when it
    // did nothing.
    static UINT CaptureThread(LPVOID parameters);
    // Makes the tables and queues the commands and the import; true when all of it was done.
    bool BuildTovkDB(const TovkCaptureParms& parms);
    // Appends the console's commands, then those of each managed system of the helper.
    void BuildCommandList(std::vector<CString>& commands) const;

    // The host program's third parameter: the console in 65 characters, the filter in 200.
    static CString HostProgramText(const CString& console, const CString& filter);
    static CString HostProgramCall(const TovkCaptureParms& parms);
    // A name as one word of a console command line: in double quotes (", \, $ and `
    // escaped) when it holds a blank, a quote or another character of the shell's syntax.
    static CString ConsoleWord(const CString& name);
    // "import " + folder + ", " + collection.
    static CString ImportCommand(const CString& folder, const CString& collection);

    static TovkCaptureParms& Parameters();
    static std::atomic<bool> m_bCaptureRunning;
};
