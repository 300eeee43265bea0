#pragma once
// The real main window on the demo host (seed 1) with the trace collections installed:
// queries on the host, and a collection folder of PEXLAB loaded from the host's list.
#include "AppHostSuite.h"
#include "CodeLookups.h"
#include "PexCollection.h"

#include <memory>
#include <string>

class TraceHostSuite : public AppHostSuite
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    LookupRows Query(const CString& sql, const std::vector<CString>& parameters = {});
    // The collection of PEXLAB as the list routine gives it, its flags and status read.
    std::unique_ptr<CPexCollection> ListedFolder(const CString& name);
    // A row of PEXLAB's session table set into a folder as the library folder does.
    std::unique_ptr<CPexCollection> SessionFolder(const CString& name, BOOL checkJob);
    // The host's messages of a command that failed at once; empty when it ran.
    std::string Refused(const CString& command);
    // The remote-command queue holds count commands, each of them run.
    static bool Drained(int count);
};

// The same with the server libraries' commands (QZKMGV and ROVADEZ installed) and the
// remote-command queue emptied before and after each test.
class TraceServerHostSuite : public TraceHostSuite
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
};
