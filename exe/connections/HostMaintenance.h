#pragma once
// The host commands of the connection list's maintenance commands: the key set-up that
// puts a workstation's public key into a host user's authorized_keys, the SSH daemon's
// start and end, the removal of the stored routines' programs and the uninstall. Outside
// values enter a command only quoted: paths and user names as shell words, the key as
// a CL value; a user that is no host profile name enters none.
#include "CString.h"

#include <vector>

struct HostMaintenanceCommand
{
    CString m_strCommand;
    CString m_strSuccess;
};

// A host user profile name: 1 to 10 characters, A-Z, 0-9, $, #, @, _, not a digit first.
bool IsHostProfileName(const CString& user);
// "/home/USER/", the home directory the key set-up gives the profile.
CString SSHKeyHomeDirectory(const CString& user);
// The public key file's text as one line: line breaks become blanks, the ends trimmed.
CString SSHKeyLine(const CString& fileText);
// The key set-up's queue for a profile (upper case, a valid name): 15 commands, without
// the mkdir of a folder that exists.
std::vector<HostMaintenanceCommand> SSHKeySetupCommands(const CString& user, const CString& keyLine, bool homeExists,
                                                        bool sshExists);
// The SSH daemon's start or end.
HostMaintenanceCommand SSHDCommand(bool start);
// The removal of the stored routines' programs, one generic DLTPGM per component.
std::vector<HostMaintenanceCommand> ClearRoutinesCommands();
// The uninstall from a copy of the uninstall program in QTEMP.
std::vector<HostMaintenanceCommand> UninstallCommands();
