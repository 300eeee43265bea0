#pragma once
// The rules of an FTP transfer definition kept on a host: which target releases a host
// offers, which values are refused before anything is sent, and the ADDFTPDFN command
// that stores one.
#include "CString.h"

#include <vector>

struct FTPDefinitionValues
{
    CString m_strName;
    CString m_strDescription;
    CString m_strRemoteSystem;
    CString m_strPort = "*DFT";
    CString m_strSecureConnection = "*DFT";
    CString m_strTargetRelease = "*CURRENT";
    CString m_strTargetLibrary = "*SYSNAME";
    CString m_strDeleteOffset = "0";
    CString m_strDeleteLocal = "*NO";
    CString m_strCompression = "*LOW";
    CString m_strUser;
    CString m_strPassword;
    CString m_strAppID = "*DFT";
    // Pre-transfer commands 8, 9, 10, then post-transfer commands 18, 19, 20.
    CString m_strCommands[6];
};

namespace FTPDefinitionRules
{
// The command numbers of FTPDefinitionValues::m_strCommands, in order.
constexpr int kCommandNumbers[6] = {8, 9, 10, 18, 19, 20};

// "*CURRENT" and the three releases below a host of the release ("750"); none for a host
// the definitions do not serve.
std::vector<CString> TargetReleases(const CString& release);
// The text of the first check the values fail, empty when they pass.
CString FirstRefusal(const FTPDefinitionValues& values);
// "ROVADEZ/ADDFTPDFN DFN(...) TEXT('...') ..." with each part followed by a blank. Values
// that are not one CL word are quoted, so that none adds a parameter of its own.
CString AddCommand(const FTPDefinitionValues& values);
CString RemoveCommand(const CString& name);
} // namespace FTPDefinitionRules
