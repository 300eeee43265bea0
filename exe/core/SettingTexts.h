#pragma once
// Shared texts whose values are settings of the general preferences, with the shared
// constants as their defaults.
#include "CString.h"

// The password of the local catalogue databases (setting "LocalDbPassword").
CString GetLocalDbPassword();
// The requests component is offered for systems whose name contains this text ("InternalSystemName").
CString GetInternalSystemName();
// The host library of the user-defined reports database when none is chosen ("UserReportsLibrary").
CString GetDefaultUserReportsLibrary();
// The product's web page ("ProductWebPage").
CString GetProductWebPage();
// The key-file help of the add-connection dialog with the SSH client's download page ("SshClientDownloadPage").
CString GetHelpConnKeyFile();
// The sentence naming the support contact after refusals that need one ("SupportContactSentence").
CString GetSupportContactSentence();
// Who to contact, as the end of a sentence ("SupportContact").
CString GetSupportContact();
