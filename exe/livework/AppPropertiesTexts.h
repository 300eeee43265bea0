#pragma once
// The texts of the system properties sheet that need no window: the workstation's Java
// and installation lines, the host's release, the problem-report mail link, the client-job
// value rules and the server-configuration answer of the host's GETSRVCFG program.
#include "CString.h"

#include <vector>

// "Java version: " and the version, with the required-level note below 1.5 and for "UNKNOWN".
CString JavaVersionLine(const CString& version);

// One installation's sub-key and values, as the registry holds them.
struct InstallRecord
{
    CString m_strKey;
    CString m_strStatus;
    CString m_strVersion; // empty becomes "Unknown"
    CString m_strLocation;
};
// The installation history: the records sorted by sub-key without case, two lines each;
// a record with an empty value or a comma inside a value gives nothing.
CString InstallHistoryText(const std::vector<InstallRecord>& records);

// A three-character release ("750") as version and release ("7.5"); other texts unchanged.
CString ReleaseLevelText(const CString& release);

// The server text of a Tirvane partition: system, build, build timestamp and Pellor level.
CString PellorServerText(const CString& system, const CString& build, const CString& timestamp, const CString& level);
// The console commands whose outputs make a management console's server text, in order.
std::vector<CString> ConsoleVersionCommands();
// A management console's server text from the outputs of those three commands (version, vital
// product data, BIOS), with CR LF line ends; empty when the version output has no "Version:".
CString ConsoleServerText(CString version, const CString& productData, CString bios);

// The engine PTF line of a QSYS object: two blanks, the 20-character qualified name, "-",
// the type, ": ", the PTF and CR LF.
CString EnginePtfLine(const CString& object, const CString& type, const CString& ptf);
// The engine objects whose PTF levels the General page lists without GETSRVCFG: the heading
// and the (name, type) pairs of a component; empty for the others.
struct EngineObject
{
    const char* m_name;
    const char* m_type;
};
CString EnginePtfHeading(int componentType);
std::vector<EngineObject> EngineObjects(int componentType);

// The problem-report mail body with CR LF line breaks, and its "mailto:" link with every
// character outside the unreserved set percent-encoded as UTF-8.
CString ProblemReportBody(const CString& mainText, const CString& serverText);
CString ProblemReportLink(const CString& to, const CString& copy, const CString& mainText, const CString& serverText);
// Percent-encodes every character but letters, digits and "-._~".
CString PercentEncode(const CString& text);

// Client-job values: priority, time slice and CCSID.
enum class ClientJobValue
{
    Priority,
    TimeSlice,
    Ccsid
};
// "*SAME" or a number in the value's range (thousands commas removed).
bool IsValidClientJobValue(ClientJobValue kind, const CString& value);
// A stored value out of range as the page shows it: "*SAME", or "37" for the CCSID.
CString RepairClientJobValue(ClientJobValue kind, const CString& value);

// The object list GETSRVCFG is given for a component (11 characters an object: the name
// padded to 10, then "1" for a service program); empty for a component without one.
CString ServerConfigObjectList(int componentType);
// One row of the PTF list.
struct ServerPtfRow
{
    CString m_strProgram;
    CString m_strLibrary;
    CString m_strType;
    CString m_strPtf;
    CString m_strApar;
};
// GETSRVCFG's answer: the nine configuration tokens when there are exactly nine, and the
// PTF rows when there are and the PTF and APAR lists agree in number.
struct ServerConfigAnswer
{
    std::vector<CString> m_vecConfig;
    std::vector<ServerPtfRow> m_vecRows;
    bool IsComplete() const { return m_vecConfig.size() == 9; }
};
ServerConfigAnswer ParseServerConfigAnswer(const CString& objectList, const CString& ptfs, const CString& apars,
                                           const CString& config);
