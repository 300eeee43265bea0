#pragma once
// The support-upload password as the store keeps it ("SendToKVDIDPwd"): sealed with the
// user's data-protection key, as Base64 text; an empty password is stored empty.
#include "CString.h"

// "" for an empty password, and when the key cannot be had (nothing is stored in the clear).
CString ProtectSendToKVDPassword(const CString& password);
// The password of a stored value; "" for an empty value, text that is not Base64 or a
// blob that does not unprotect.
CString UnprotectSendToKVDPassword(const CString& stored);
