#pragma once
// The class library's exceptions: thrown by pointer, deleted by the catcher (Delete).
#include "CObject.h"

class CException : public CObject
{
public:
    void Delete() { delete this; }
};

// An argument a class-library operation refuses (a second menu bar for one frame).
class CInvalidArgException : public CException
{
};
[[noreturn]] void AfxThrowInvalidArgException();
