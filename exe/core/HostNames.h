#pragma once
// Small tests and readers of host names, command texts and bookmark texts that the
// host-facing features share, and the per-system and server-library values that decide
// how a session is set up. Stateless; any thread. The server library's data areas are
// read by the host layer (ServerLibraryValues.h); the product's own libraries are
// named by IsProductLibrary (PathTemplates.h).
#include "CString.h"

class CVantrelRPC;

// A host object name: the first character one of A-Z, $, @, # (and a-z when allowed),
// every further one of those or of "_0123456789."; no length limit.
bool IsValidObjectName(const CString& name, bool allowLowerCase);
// A name the host takes for an object as it stands: a valid upper-case object name of at
// most ten characters, no special value.
bool IsHostObjectName(const CString& name);
// The name contains "QSYS" anywhere (QSYS2, QSYSINC, MYQSYSLIB) or is "QTEMP".
bool IsSystemLibrary(const CString& library);
// Every character one of A-Z, 0-9 and "*"; "" passes.
bool IsUpperAlnumOrStar(const CString& text);

// "QSYS/" + command when its name, before the first blank, has no library.
CString QualifyCommandWithQSYS(const CString& command);
// The value between " KEYWORD(" and its closing parenthesis, nested parentheses kept,
// trimmed on the right; "" without the keyword. Parentheses and keywords inside quoted
// values ('...' with '' for an apostrophe) do not count.
CString GetCommandKeywordValue(const CString& command, const CString& keyword);
// The text without its "--" comments (each up to its line feed, which stays, with the
// carriage return before it), leading white space removed. "--" inside a literal or a
// quoted name is text; "--ENDWITH" marker lines stay, since statement wrappers split there.
CString StripSQLComments(const CString& sql);
// A 26-character qualified job name as "NAME / USER / NUMBER"; other texts unchanged.
CString FormatQualifiedJobName(const CString& qualifiedJob);

// The system's "ASPGroup" and "RDBName" connection values, trimmed and upper-cased.
CString GetSystemASPGroup(const CString& system);
CString GetSystemRDBName(const CString& system);
// "QSYS/SETASPGRP ASPGRP(group) " for a system whose connection record names an ASP
// group; "" otherwise. The session runs it after connecting.
CString GetSetASPGrpCmd(const CString& system);

// The host release of a session or a system as three digits ("750"), from the system cache.
CString GetServerVRM(CVantrelRPC* session);
CString GetServerVRMBySystem(const CString& system);
// "V7R5M0" for a three-digit release; other texts of the cache unchanged.
CString GetServerVRMText(CVantrelRPC* session);
// The database monitor column of a release: "QQC83" below 760, "QQC301" from 760.
CString GetQQCColumnForVRM(int vrm);

// The user-defined reports database: a table name becomes library/name when the
// database is a host library; the system (or the local data source) that holds it.
void QualifyUserDBTable(CString& table);
CString GetUserDBSystemName();

// The value of the key in a bookmark's view-info text: the text after "," + key + "="
// (or "[" + key + "=") up to the next "," or "]", with "%20" read as a blank; "" when
// the key is missing.
CString GetViewInfoValue(const CString& viewInfo, const CString& key);

// The task name of connection check 0 to 9 (not 4); false, the text untouched, otherwise.
bool GetConnectionCheckName(int check, CString& name);

// The program runs in internal mode (the start-up probe found the maker's network).
bool IsInternalMode();
// The maker's own test systems: the setting "InternalTestSystems", a comma-separated list
// of host names, short names and addresses (empty: none).
bool IsInternalTestSystem(const CString& system);
// The maker's build system: the name begins with the setting "InternalSystemName" or
// equals "InternalBuildSystemAddress".
bool IsInternalBuildSystem(const CString& system);
// The workstation's name begins with the setting "InternalWorkstationPrefix" (empty: never).
bool IsInternalWorkstation();
