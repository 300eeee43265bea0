#pragma once
// The explanation of an old library's age (AGE in months), as the explorer list's tip shows it.
#include "CString.h"

CString LibraryAgeText(int months);
