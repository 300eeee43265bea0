#pragma once
// The file-transfer methods of a system by number, and their display names, which
// the per-system "FTPMethod" setting stores.
#include "CString.h"

enum TransferMethod
{
    TRANSFER_WININET = 0,
    TRANSFER_SSL_PASSIVE = 1,
    TRANSFER_SSL_ACTIVE = 2,
    TRANSFER_SSH = 3,
    TRANSFER_DISABLED = 4,
    TRANSFER_SSH_PSCP = 5
};

// "" for a number outside 0 to 5.
CString GetTransferMethodName(int method);
// The first number whose name equals the text exactly (with case); 0 when none does.
int GetTransferMethodNumber(const CString& name);
// The methods that go through an FTP connection (plain or TLS).
bool IsFtpTransferMethod(int method);
