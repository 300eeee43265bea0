#pragma once
// The inputs of a wrapper's call as a list: texts (upper-cased), 4-byte integers and
// byte records; and the call of the common retrieve shape (receiver, its length, the
// inputs, the error code). For the wrapper files of this folder.
#include "HostApi.h"

#include <initializer_list>

struct HostApiInput
{
    enum class Kind
    {
        Text,
        Binary,
        Bytes,
    };
    Kind kind = Kind::Text;
    CString text;
    ULONG length = 0;
    int value = 0;
    std::vector<BYTE> bytes;

    static HostApiInput Text(CString text, ULONG length)
    {
        text.MakeUpper();
        return {Kind::Text, text, length, 0, {}};
    }
    static HostApiInput Binary(int value) { return {Kind::Binary, CString(), 4, value, {}}; }
    static HostApiInput Bytes(std::vector<BYTE> bytes) { return {Kind::Bytes, CString(), 0, 0, std::move(bytes)}; }
};

void AddInputs(CHostApiCall& call, std::initializer_list<HostApiInput> inputs);
// Hands out the receiver pair of a call.
void HandOut(const CHostApiCall& call, int receiver, BYTE** text, BYTE** raw);
// Receiver of the length, the length, the inputs, the error code; the check with the
// failure text.
BOOL RetrieveInto(CVantrelRPC* session, const CString& program, int receiverLength,
                  std::initializer_list<HostApiInput> inputs, const CString& failureText, BOOL quiet, BYTE** text,
                  BYTE** raw);
